<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation>Vell Vevivizared Ovor Ideve ist eine Sammlung von Persönlichkeitstests. Sie umfasst den Farbtest, den Graphologie-Test und den Enneagramm-Test und hilft Ihnen, mehr über Ihre Persönlichkeit zu erfahren.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Hier klicken, um %1 zu besuchen</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für weitere Informationen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AboutTests</name>
    <message>
        <source>A prompt for self-reflection, not a diagnosis or a way to judge anyone; nothing you enter leaves this computer. &lt;a href=&quot;#about&quot;&gt;About these tests&lt;/a&gt;</source>
        <translation>Ein Anstoß zum Nachdenken über sich selbst, keine Diagnose und kein Maßstab, um andere zu beurteilen; nichts, was Sie eingeben, verlässt diesen Computer. &lt;a href=&quot;#about&quot;&gt;Über diese Tests&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation>Über diese Tests</translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation>Über diese Tests</translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation>Kein Paarschlüssel hat sich geändert: Beide Ergebnisse lauten gleich.</translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation>Geänderte Paarschlüssel:</translation>
    </message>
    <message>
        <source>first choice</source>
        <translation>erste Wahl</translation>
    </message>
    <message>
        <source>second choice</source>
        <translation>zweite Wahl</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: aus %2 wurde %3</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Vorher:</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>Jetzt:</translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation>%1, erste Wahl</translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation>%1, zweite Wahl</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Was sich geändert hat</translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation>in Ihrer ersten Rangfolge</translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation>in Ihrer zweiten Rangfolge</translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation>Wie Ihr Farbergebnis zustande kam</translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation>Sie haben die acht Farben zweimal geordnet, von der, die Ihnen am besten gefiel, bis zu der, die Ihnen am wenigsten gefiel, mit einer Minute Wartezeit dazwischen. Jeder Abschnitt Ihres Ergebnisses betrachtet in jeder Rangfolge zwei Plätze: Die beiden Farben, die dort stehen, bestimmen den Text des Abschnitts, je einen Text aus jeder Rangfolge.</translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation>Ihre beiden Rangfolgen</translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation>Platz %1:</translation>
    </message>
    <message>
        <source>first</source>
        <translation>1. Rangfolge</translation>
    </message>
    <message>
        <source>second</source>
        <translation>2. Rangfolge</translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation>Woher jeder Abschnitt stammt</translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation>Plätze %1 und %2 %3: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation>Wie weit Ihre zweite Rangfolge von der ersten abweicht</translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation>Beide Rangfolgen sind gleich: Jede Farbe hat ihren Platz behalten, daher zeigt jeder Abschnitt zweimal denselben Text. Die Wartezeit soll bewirken, dass die zweite Rangfolge neu entsteht und nicht aus dem Gedächtnis; zweimal dieselbe Reihenfolge kann bedeuten, dass Ihre Vorlieben gefestigt sind oder dass Sie sich an die erste Rangfolge erinnert haben.</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>%n Farbe hat zwischen den Rangfolgen ihren Platz gewechselt. Die Wartezeit soll bewirken, dass die zweite Rangfolge neu entsteht und nicht aus dem Gedächtnis; je weiter sich die Farben verschoben haben, desto stärker können die beiden Texte eines Abschnitts voneinander abweichen.</numerusform>
            <numerusform>%n Farben haben zwischen den Rangfolgen ihren Platz gewechselt. Die Wartezeit soll bewirken, dass die zweite Rangfolge neu entsteht und nicht aus dem Gedächtnis; je weiter sich die Farben verschoben haben, desto stärker können die beiden Texte eines Abschnitts voneinander abweichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation>: blieb auf Platz %1</translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: von Platz %1 hinunter auf Platz %2 (%n Platz)</numerusform>
            <numerusform>: von Platz %1 hinunter auf Platz %2 (%n Plätze)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: von Platz %1 hinauf auf Platz %2 (%n Platz)</numerusform>
            <numerusform>: von Platz %1 hinauf auf Platz %2 (%n Plätze)</numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation>Wie Ihr Farbergebnis zustande kam</translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation>Lieblingsfarbe %1, abgelehnt %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation>„%1“ ist keine Rangfolge der %2 Farben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation>„%1“ enthält einen Wert, der keine der acht Farben ist, oder eine Farbe doppelt</translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation>seine Paarschlüssel passen nicht zu seinen Rangfolgen</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>Farbtest</translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation>Farbtest-Ergebnisse vergleichen</translation>
    </message>
</context>
<context>
    <name>ColorReportWindow</name>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>Color test report</source>
        <translation>Bericht zum Farbtest</translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation>Ihr Farbtest-Ergebnis speichern</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Rich Text Format | *.rtf</translation>
    </message>
    <message>
        <source>Vell Color Test report</source>
        <translation>Vell Color Test: Bericht</translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation>Wiederholen Sie nun den Farbtest. Bevor Sie ihn noch einmal machen können, warten Sie 60 Sekunden, damit Sie sich nicht an die Reihenfolge Ihrer vorigen Wahl erinnern. Das ist sehr wichtig, damit Sie sich auf eine genaue Auswertung verlassen können.</translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation>Wählen Sie nach den 60 Sekunden die Farben bitte erneut, ohne zu versuchen, sich an Ihre vorige Wahl zu erinnern. Beginnen Sie wieder mit der Farbe, die Ihnen am besten gefällt, und enden Sie mit der, die Ihnen am wenigsten gefällt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation>Klicken Sie auf „Ergebnis anzeigen“, um das Ergebnis Ihres Farbtests zu sehen.</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Hier klicken, um jetzt %2 zu besuchen</translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation>Vell Free Color Test Software hilft Ihnen, Ihre Persönlichkeit und Ihre Lebenslage zu verstehen. Bei diesem Test gibt es keine richtigen oder falschen Antworten. Die Ergebnisse ändern sich, wenn sich Ihre Persönlichkeit mit der Zeit ändert. </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation>Den Farbtest neu beginnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation>Wählen Sie die Farben unten nacheinander aus. Nehmen Sie jeweils die Farbe, die Ihnen am besten gefällt, ohne an Kleidung, Vorhänge, Autos oder andere Dinge zu denken. </translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation>Wählen Sie eine Farbe aus, indem Sie sie anklicken.</translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation>Einzuordnende Farbe</translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation>Weiter mit dem Farbtest in</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation>Beide Rangfolgen sind fertig</translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation>Wartezeit vor der zweiten Rangfolge</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Ergebnis anzeigen</translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation>der zweiten Rangfolge</translation>
    </message>
    <message>
        <source>%1 or %2 picks this color; %3 and %4 move to the next</source>
        <translation>%1 oder %2 wählt diese Farbe, %3 und %4 wechseln zur nächsten</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The seconds left before the second ranking, shown after &quot;Continue Color Quiz in&quot;</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComparisonBar</name>
    <message>
        <source>%1, %2: %3 percent</source>
        <translation>%1, %2: %3 Prozent</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Compare Results</source>
        <translation>Ergebnisse vergleichen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation>Optionen für das Full-Branding</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgeglichen</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Frage %1 von 54</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>Der FLÜGEL ist der Persönlichkeitstyp, der auf einer der beiden Seiten des ermittelten Typs liegt und die Persönlichkeit des Menschen stark beeinflusst.</translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation>Fragen und Antworten</translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation>Ihr Vudidorovov-Typ: %1</translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation>Ihr Flügel: %1</translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation>Vudidorovov-Typ: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Flügel: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Beschreibung des Flügels: </translation>
    </message>
</context>
<context>
    <name>EnneagramComparison</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Your type changed from %1 to %2.</source>
        <translation>Ihr Typ hat gewechselt: vorher %1, jetzt %2.</translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation>Ihr Typ ist gleich geblieben (%1); sein Flügel hat gewechselt: vorher %2, jetzt %3.</translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation>Nichts hat sich geändert: Ihr Typ, sein Flügel und alle neun Punktzahlen sind wie zuvor.</translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation>Ihr Typ und sein Flügel sind gleich geblieben; am stärksten hat sich die Punktzahl von Typ %1 verändert, von %2 % auf %3 %.</translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation>%1: Typ %2 (%3), Flügel %4</translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation>Punktzahlen beider Ergebnisse, Typ für Typ</translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation>Früher: %1</translation>
    </message>
    <message>
        <source>Later: %1</source>
        <translation>Später: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>EnneagramExplanation</name>
    <message>
        <source>type %1, %2</source>
        <translation>Typ %1 (%2)</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>half a point</source>
        <translation>ein halber Punkt</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>keine Punkte</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation>Warum %1</translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation>Er erreichte die höchste Punktzahl: %1 von 6. Am nächsten kam %2 mit %3 – ein Abstand von %4.</translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation>Ein Gleichstand bedeutet, dass Ihre Antworten keinem dieser Typen stärker zuneigen als den anderen: Wenn Sie die Beschreibungen aller dieser Typen lesen, erfahren Sie vielleicht mehr als aus der einen angezeigten.</translation>
    </message>
    <message>
        <source>The wing</source>
        <translation>Der Flügel</translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation>Der Flügel ist derjenige der beiden Nachbarn Ihres Typs auf dem Kreis der neun Typen, der mehr Punkte erreicht hat. Die Nachbarn Ihres Typs sind %1 mit %2 und %3 mit %4.</translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation>Beide haben gleich viele Punkte, keiner überwiegt: Der Flügel ist zwischen ihnen ausgeglichen.</translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation>%1 hat %2 mehr erreicht und ist daher der Flügel.</translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation>Wie Ihr Enneagramm-Ergebnis zustande kam</translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation>Jede der 54 Fragen zählt für einen der neun Typen, sechs Fragen für jeden. Eine Antwort, die zum Typ passt, bringt einen Punkt, „Vielleicht“ einen halben Punkt und die andere Antwort nichts; so erreicht jeder Typ 0 bis 6 Punkte. Das Diagramm zeigt jede Punktzahl als Anteil an 6.</translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation>Ihre neun Punktzahlen</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation>Typ %1, %2: %3 von 6 (%4 %)</translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation>Die sechs Fragen zu %1</translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation>Sie haben mit %1 geantwortet, was zu diesem Typ passt: %2.</translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation>Sie haben mit %1 geantwortet: %2.</translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation>Sie haben mit %1 geantwortet; zu diesem Typ passt %2: %3.</translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation>Wie Ihr Enneagramm-Ergebnis zustande kam</translation>
    </message>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>Er teilt sich die höchste Punktzahl, %1 von 6, mit %n weiteren Typ (%2). Bei Gleichstand wird der Typ mit der höheren Nummer angezeigt; deshalb wurde er %3 vorgezogen, der sonst an nächster Stelle gestanden hätte.</numerusform>
            <numerusform>Er teilt sich die höchste Punktzahl, %1 von 6, mit %n weiteren Typen (%2). Bei Gleichstand wird der Typ mit der höheren Nummer angezeigt; deshalb wurde er %3 vorgezogen, der sonst an nächster Stelle gestanden hätte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnneagramIntroWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation>Vell Enneagram Software</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation>Vell Enneagram Software ist ein wunderbares und sinnvolles Programm, das Menschen hilft, ihren Persönlichkeitstyp zu verstehen und ihr Wesen zu ergründen. Es ermittelt Ihre vorherrschende Persönlichkeit und hilft Ihnen so im Umgang mit anderen und im Beruf. Es hilft Menschen, ihre Beziehungen zu anderen zu verstehen, und stärkt so die Bindungen zwischen ihnen. Vell Enneagram Software arbeitet mit den 9 verschiedenen Persönlichkeitstypen und zeigt, wie diese Typen in glücklichen und in belastenden Situationen reagieren und sich verhalten.</translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Um Ihren Persönlichkeitstyp zu erkennen, beantworten Sie 54 Fragen.</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Jetzt den Test machen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation>Typ %1, %2; Flügel: %3</translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation>es enthält nicht %1 Antworten (Ja, Nein oder Vielleicht) auf die %1 Fragen, jede Frage einmal</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation>sein „%1“ passt nicht zu seinen Antworten</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation>Enneagramm-Ergebnisse vergleichen</translation>
    </message>
</context>
<context>
    <name>EnneagramReportWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation>Vell Enneagram Software</translation>
    </message>
    <message>
        <source>Enneagram report</source>
        <translation>Bericht zum Enneagramm</translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation>Ihr Enneagramm-Ergebnis speichern ...</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Rich Text Format | *.rtf </translation>
    </message>
    <message>
        <source>Vell Enneagram report</source>
        <translation>Vell Enneagram: Bericht</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>EnneagramResultWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation>Vell Enneagram Software</translation>
    </message>
    <message>
        <source>Enneagram Test Result</source>
        <translation>Ergebnis des Enneagramm-Tests</translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Wie &amp;kam das zustande?</translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation>Ergebnis des Enneagramm-Tests</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation>%1, %2 Prozent</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation>Wie kam das zustande?</translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation>Wie das Ergebnis zustande kam</translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation>Erläuterung speichern</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Rich Text Format | *.rtf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, Schritt %2 von %3</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>View Result</source>
        <translation>Ergebnis anzeigen</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation>Die Ränder zeigen Ihre Toleranz und Ihr Bedürfnis nach Anerkennung. Sie verraten, welchen Platz Sie einnehmen möchten und welchen Sie derzeit einnehmen.</translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation>Breiter linker Rand</translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation>Breiter rechter Rand</translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation>Rechter Rand wird breiter</translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation>Linker Rand wird breiter</translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation>Gleichmäßige Ränder ringsum</translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation>Breiter oberer Rand</translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation>Breiter unterer Rand</translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation>Keine Ränder</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Schriftneigung</translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation>Die Neigung Ihrer Schrift zeigt Ihr Gefühlsleben und Ihre Persönlichkeit. Sie zeigt die Verbindung zwischen der inneren und der äußeren Welt des Schreibenden.</translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation>Leicht nach links geneigt</translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation>Stark nach links geneigt</translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation>Leicht nach rechts geneigt</translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation>Stark nach rechts geneigt</translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation>Wechselnde Neigung</translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation>Die Größe Ihrer Schrift zeigt, wie wichtig Sie sich nehmen. Sie ist ein Maß für das Selbstwertgefühl.</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>Unregelmäßig</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation>Der Zeilenabstand spiegelt Ihren Orientierungssinn, Ihren Sinn für Ordnung und den Wert wider, den Sie der Zeit beimessen.</translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation>Gleichmäßiger Zeilenabstand</translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation>Weiter Zeilenabstand</translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation>Sehr weiter Zeilenabstand</translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation>Enger Zeilenabstand</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Wortabstand</translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation>Der Abstand zwischen den Wörtern zeigt, wie stark Sie mit Ihrer unmittelbaren Umgebung verbunden sind.</translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation>Gleichmäßige Abstände</translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation>Ungleichmäßige Abstände</translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation>Kleine Abstände</translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation>Große Abstände</translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation>Sehr große Abstände</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Buchstabenabstand</translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation>Der Abstand zwischen den Buchstaben zeigt, wie sehr Sie sich auf die Mitwirkung anderer oder auf Ihre eigene Intuition verlassen.</translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation>Eng</translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation>Weit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation>Anfangsstrich</translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation>Anfangsstriche zeigen, wie Sie sich auf neue Situationen einstellen und Ihre Umgebung einschätzen.</translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation>Lang und geschwungen</translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation>Starr </translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation>Lang, unter der Grundlinie beginnend</translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation>Von rechts nach links gebogen</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation>Endstrich</translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation>Die Endstriche zeigen Ihre Haltung gegenüber der Gesellschaft und Ihr wahres Wesen.</translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation>Lang, stumpf und aufsteigend</translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation>Aufsteigend und spitz auslaufend</translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation>Hoch ausgreifend</translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation>Unter der Grundlinie</translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation>Von rechts nach links gebogen</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Verlängert</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Stems</source>
        <translation>Schäfte</translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation>Nachgezogen</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>Mit Schleife</translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation>Starrer Anfangsstrich</translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation>Schafthöhe</translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation>Sie spiegelt den Idealismus wider.</translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation>Normaler Schaft</translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation>Langer Schaft</translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation>Kurzer Schaft</translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation>Gespreizter Schaft</translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation>Druck des t-Strichs</translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation>Er zeigt die Willenskraft.</translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation>Normaler Druck</translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation>Leichter Druck</translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation>Starker Druck</translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation>Beginnt kräftig und läuft dünn aus</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Höhe des t-Strichs</translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation>Sie zeigt die Ziele, die erreicht werden sollen.</translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation>t-Strich über dem Schaft</translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation>Hoher t-Strich</translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation>Mittiger t-Strich</translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation>Tiefer t-Strich</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation>Länge des t-Strichs</translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation>Sie zeigt die Selbstbeherrschung.</translation>
    </message>
    <message>
        <source>Long </source>
        <translation>Lang </translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>More to Left</source>
        <translation>Eher links</translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation>Eher rechts</translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation>i-Punkt</translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation>i-Punkt</translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation>Er zeigt Ihr Tempo, die Reichweite Ihrer Fantasie, Ihre Bestrebungen, Ihren Verstand und Ihre Ideale.</translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation>Rund und genau über dem Schaft</translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation>Rund und knapp über dem Schaft</translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation>Rund und hoch über dem Schaft</translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation>Links gesetzter Punkt</translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation>Rechts gesetzter Punkt</translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation>Kreis als Punkt</translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation>Verschmierter Punkt</translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation>Fehlender Punkt</translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation>Das kleine „e“</translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation>Das kleine e</translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation>Es zeigt Ihre Bildung, Ihren Geschmack und Ihre Weltoffenheit.</translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation>Enge Schleife</translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation>Weite Schleife</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation>Ohne Schleife</translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation>Griechisches „e“</translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation>Das kleine „m“</translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation>Das kleine m</translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation>Es zeigt Ihre Fähigkeit zur Kommunikation und Ihr Verantwortungsgefühl.</translation>
    </message>
    <message>
        <source>Uphill Humps</source>
        <translation>Ansteigende Bögen</translation>
    </message>
    <message>
        <source>Down Humps</source>
        <translation>Abfallende Bögen</translation>
    </message>
    <message>
        <source>Even Humps</source>
        <translation>Gleich hohe Bögen</translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation>Runde Bögen</translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation>Spitze Bögen</translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation>Das kleine „o“</translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation>Das kleine o</translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation>Dieser Buchstabe zeigt Ihre Offenheit, Ihre Ehrlichkeit und Ihre Gesprächigkeit.</translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation>Oben geschlossen, ohne Schleifen</translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation>Oben offen</translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation>Eine innere Schleife</translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation>Schäfte des kleinen „d“</translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation>Schäfte des kleinen d</translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation>Sie verraten mehr über Ihre Gesprächigkeit, Ihre Kreativität und Ihr Auftreten.</translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation>Höher als normal</translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation>Spitz</translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation>Geteilter Schaft</translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation>Das kleine „g“ und „y“</translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation>Das kleine g und y</translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation>Sie zeigen Ihre Haltung zu Sexualität, Geld und materiellen Dingen.</translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation>Dreieckige Schleife</translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation>Runde, volle Schleife</translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation>Lange, geschlossene Schleife</translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation>Stumpfer Abstrich</translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation>Langer Abstrich</translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation>Offene Schleife</translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation>Bogen nach links</translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation>Kleine, gedrängte Schleife</translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation>Breite, volle Schleife</translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation>Der Großbuchstabe „I“</translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation>Der Großbuchstabe I</translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation>Er ist ein Selbstbild Ihrer Persönlichkeit. Er verrät Ihr Ich-Gefühl und Ihren Selbstwert.</translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation>Einfacher Strich</translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation>Längerer unterer Strich</translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation>Längerer oberer Strich</translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation>Oberer und unterer Strich gleich lang</translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation>Nach links geneigt</translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation>Nach rechts geneigt</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation>Aufgeblähte Schleife</translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation>Eingefallene Schleife</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation>Sie zeigt, wie andere Sie wahrnehmen sollen, und ob Ihr inneres und Ihr äußeres Ich übereinstimmen.</translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation>Deutliche Unterschrift</translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation>Unleserliche Unterschrift</translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation>Unterschrift kleiner als die Schrift</translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation>Unterschrift größer als die Schrift</translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation>Unterstrichene Unterschrift</translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation>Eingekreiste Unterschrift</translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation>Durchgestrichene Unterschrift</translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation>t-Strich</translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation>t-Strich</translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation>Er zeigt Ihre Willenskraft und Ihre Entschlossenheit, Ihr Ziel zu erreichen, und auch die Selbstbeherrschung, mit der Sie alle Hindernisse überwinden.</translation>
    </message>
    <message>
        <source>Choose one of the following options that suits your handwriting the most.</source>
        <translation>Wählen Sie die Option, die Ihrer Handschrift am ehesten entspricht.</translation>
    </message>
    <message>
        <source>Choose one or more of the following options that suits your handwriting the most.</source>
        <translation>Wählen Sie eine oder mehrere Optionen, die Ihrer Handschrift am ehesten entsprechen.</translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation>Bei jedem Schritt ist in beiden Ergebnissen dasselbe gewählt.</translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation>Nicht mehr: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Was sich geändert hat</translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation>Wie Ihr Handschriftbericht zustande kam</translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation>In jedem der 21 Schritte haben Sie die Bilder ausgewählt, die Ihrer Handschrift ähneln. Jedes gewählte Bild bringt eine feste Deutung in den Bericht, in der Reihenfolge der Schritte; sonst wird nichts verwendet, auch nicht Ihr Name.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Schritt %1: %2</translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation>(erste Option)</translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation>Wie Ihr Handschriftbericht zustande kam</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>%n Schritt wurde nur mit seinem ersten Bild beantwortet; er ist unten mit „erste Option“ gekennzeichnet. Falls Sie dieses Bild nur gewählt haben, um weiterzukommen, sagt seine Deutung wenig über Ihre Handschrift aus.</numerusform>
            <numerusform>%n Schritte wurden nur mit ihrem ersten Bild beantwortet; sie sind unten mit „erste Option“ gekennzeichnet. Falls Sie das erste Bild nur gewählt haben, um weiterzukommen, sagt seine Deutung wenig über Ihre Handschrift aus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation>„%1“ fehlt, ist kein Text oder ist zu lang</translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation>„sex“ ist weder Male noch Female noch leer</translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation>es enthält nicht die Auswahl aller %1 Schritte</translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation>Schritt %1 enthält keine gültige Auswahl seiner Optionen</translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation>es enthält nicht die Deutungen aller %1 Schritte</translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation>die Deutungen eines Schritts sind keine Liste</translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation>eine Deutung ist kein Text</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Graphologie</translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation>Graphologie-Ergebnisse vergleichen</translation>
    </message>
</context>
<context>
    <name>GraphologyReportWindow</name>
    <message>
        <source>Vell Graphology</source>
        <translation>Vell Graphology</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Rich Text Format | *.rtf </translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Vell Graphology: Bericht</translation>
    </message>
</context>
<context>
    <name>GraphologyResultPage</name>
    <message>
        <source>Vell Free Graphology Result</source>
        <translation>Vell Free Graphology: Ergebnis</translation>
    </message>
    <message>
        <source>Graphology result</source>
        <translation>Graphologie-Ergebnis</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Wie &amp;kam das zustande?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation>Meine Handschrift noch einmal analysieren</translation>
    </message>
</context>
<context>
    <name>GraphologyWizardWindow</name>
    <message>
        <source>Vell Graphology</source>
        <translation>Vell Graphology</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation>%1. Hier klicken, um jetzt %2 zu besuchen.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation>Bitte wählen Sie eine oder mehrere Optionen</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Rich Text Format | *.rtf </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Vell Graphology: Bericht</translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation>Dieses Ergebnis speichern</translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation>Dieses Ergebnis ist gespeichert</translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation>Dieses Ergebnis wartet darauf, gespeichert zu werden</translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation>Dieses Ergebnis ist nicht gespeichert</translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation>Dieses Ergebnis ist auf diesem Computer gespeichert.</translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation>Dieses Ergebnis wird gespeichert, sobald die Ergebnisdatei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation>Dieses Ergebnis ist nicht gespeichert, obwohl Ergebnisse auf diesem Computer gespeichert werden.</translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation>Dieses Ergebnis ist nicht gespeichert. Kreuzen Sie das Feld an, um es und alle künftigen Ergebnisse auf diesem Computer zu speichern.</translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation>Ab jetzt wird kein Ergebnis mehr gespeichert. Sollen die bisher auf diesem Computer gespeicherten Ergebnisse (%1) gelöscht werden?</translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation>Was von Ihrem unvollendeten Test (%1) gespeichert war, passt nicht zum Test und kann daher nicht fortgesetzt werden. Es wird in %2 beiseitegelegt, und der Test beginnt von vorn.</translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation>Sie haben diesen Test beim letzten Mal nicht beendet.</translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation>Weitermachen bei %1</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Von vorn beginnen</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <extracomment>Title of the dialog that lists the languages the program can show its texts in.</extracomment>
        <translation>Programmsprache</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Name a screen reader gives the list of languages in that dialog.</extracomment>
        <translation>Sprachen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is Vell Forum&apos;s first comprehensive personality test. Knowing your personality helps you become a better person and perform better in life. These psychological tests should only be used as a guideline and not taken as the ultimate solution.</source>
        <translation>Dies ist der erste umfassende Persönlichkeitstest von Vell Forum. Wer seine Persönlichkeit kennt, kann ein besserer Mensch werden und im Leben mehr erreichen. Diese psychologischen Tests sollten nur als Orientierungshilfe dienen und nicht als letztes Wort verstanden werden.</translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbtest</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Enneagramm</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Graphologie</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Symbol: %1</translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation>Willkommen bei Vell Vevivizared Ovor Ideve</translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation>Vell Vevivizared Ovor Ideve umfasst die folgenden Programme:</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>Vell Enneagram</source>
        <translation>Vell Enneagram</translation>
    </message>
    <message>
        <source>Vell Graphology</source>
        <translation>Vell Graphology</translation>
    </message>
    <message>
        <source>Click on the program of your choice to take the test.</source>
        <translation>Klicken Sie auf das Programm Ihrer Wahl, um den Test zu machen.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Versehen Sie diese Software mit der Marke Ihrer Website.  Steigern Sie Treue und Besucherzahlen Ihrer Website. Setzen Sie hier den Namen und den Link Ihrer Website ein. Einzelheiten finden Sie unter „Hilfe“.    Hier klicken für mehr Informationen zum Co-Branding.</translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Beenden und Ihre Antworten verlieren?</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation>Besuchen Sie uns online</translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation>Nach Software-Updates suchen</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>Info zur Software</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Besuchen Sie uns online</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Info zur Software</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Besuchen Sie uns online</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation>Meine &amp;Ergebnisse...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation>Über diese &amp;Tests</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <source>&amp;Start a Test</source>
        <translation>Test &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Farbtest</translation>
    </message>
    <message>
        <source>&amp;Enneagram</source>
        <translation>&amp;Enneagramm</translation>
    </message>
    <message>
        <source>&amp;Graphology</source>
        <translation>&amp;Graphologie</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <extracomment>Help menu: opens a list of the languages the program can show its texts in.</extracomment>
        <translation>Programm&amp;sprache wechseln...</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation>Dunkelrotbraun</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation>Vell Enneagram Software</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Beantworten Sie jede Frage so ehrlich wie möglich.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation>Taste %1 oder %2</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Answer with %1, %2, %3 or %4, %5, %6</source>
        <translation>Antworten Sie mit %1, %2, %3 oder %4, %5, %6</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Enter or Alt+N</source>
        <translation>Eingabetaste oder Alt+W</translation>
    </message>
    <message>
        <source>All %1 answered — press Next to see your result</source>
        <translation>Alle %1 Fragen beantwortet – mit „Weiter“ sehen Sie Ihr Ergebnis</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>Es ist eine benannte Pipe, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>Es ist ein Gerät, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>Es ist ein Socket, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Es kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation>Bericht erstellt mit %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation>Der Bericht konnte nicht gedruckt werden, weil kein Standarddrucker eingerichtet ist.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation>Der Bericht konnte nicht gedruckt werden, weil der Druckserver %1 nicht mehr antwortet.</translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation>Der Bericht kann gerade nicht gedruckt werden, weil noch ein anderer Bericht gedruckt wird.</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <translation>An Drucker %1 gesendet</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>Der Bericht konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation>Der Druckserver hat den Auftrag abgelehnt.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>Es ist eine benannte Pipe, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>Es ist ein Gerät, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>Es ist ein Socket, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Show as kept</source>
        <extracomment>A check box on a reopened report: on, the report reads word for word as it was when the result was kept; off, it is written anew from the kept answers in the language the program speaks now.</extracomment>
        <translation>Wie gespeichert anzeigen</translation>
    </message>
    <message>
        <source>Report language</source>
        <extracomment>The list on a report window that writes the report in another language, whatever the program speaks.</extracomment>
        <translation>Berichtssprache</translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation>„%1“ ist kein Test dieses Programms</translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation>Ergebnis %1 von %2 (%3, abgeschlossen %4) wird abgelehnt: %5.</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your personality and circumstances. This test is an accurate personality self-analysis tool. It makes you aware of your situations in life so that you can choose to take the right remedial measures.</source>
        <translation>Danke, dass Sie den Vell Free Color Test gemacht haben! Die angezeigten Ergebnisse verraten Ihnen mehr über Ihre Persönlichkeit und Ihre Lebensumstände. Dieser Test ist ein genaues Werkzeug zur Selbstanalyse der Persönlichkeit. Er macht Ihnen Ihre Lebenslage bewusst, damit Sie die richtigen Schritte zur Abhilfe wählen können.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation>&amp;Ausführlicher Bericht</translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Wie &amp;kam das zustande?</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Vorheriger Abschnitt</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Nächster Abschnitt</translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation>Farbtest-Ergebnis</translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation>Ausführlicher Bericht: </translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation>Ihre angestrebten Ziele</translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation>1. Ihre angestrebten Ziele – Dieser Abschnitt beschreibt, wie Sie Ihre gegenwärtige Lage eigentlich sehen möchten. Es ist eine idealisierte Umgebung, in der Sie gern leben und arbeiten würden.</translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation>Ihre angestrebten Ziele: </translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation>Ihre gegenwärtige Lage</translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Ihre gegenwärtige Lage – Dieser Abschnitt beschreibt die tatsächlichen Umstände, in denen Sie sich im Augenblick befinden, ganz gleich, ob sie Ihnen gefallen oder nicht.</translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation>Ihre gegenwärtige Lage: </translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation>Ihre zurückgehaltenen Eigenschaften</translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation>3. Ihre zurückgehaltenen Eigenschaften – Dieser Abschnitt beschreibt, wie Sie Ihre natürlichen Neigungen bewusst unterdrücken, um der Lage gerecht zu werden, in der Sie sich gerade befinden.</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation>Ihre zurückgehaltenen Eigenschaften: </translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation>Ihre abgelehnten Eigenschaften</translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation>4. Ihre abgelehnten Eigenschaften – Hier wird das negative Gefühl beschrieben, das in Ihnen entsteht, weil Sie Ihre natürlichen Wünsche in Ihrer gegenwärtigen Umgebung gewaltsam unterdrücken müssen.</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation>Ihre abgelehnten Eigenschaften: </translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation>Ihr eigentliches Problem</translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation>5. Ihr eigentliches Problem – Dieser letzte Abschnitt beschreibt das grundlegende Problem in Ihrem Leben, ob es Ihnen bewusst ist oder nicht. Es empfiehlt sich, geeignete Schritte zur Abhilfe zu unternehmen, um zu einem harmonischen Gleichgewicht mit den gegenwärtigen Umständen zu finden.</translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation>Ihr eigentliches Problem: </translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Ihre gegenwärtige Lage – Dieser Abschnitt beschreibt die tatsächlichen Umstände, in denen Sie sich im Augenblick befinden, ganz gleich, ob sie Ihnen gefallen oder nicht.</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Ihre Ergebnisse können nicht in %1 gespeichert werden: %2 Es bleibt unverändert; nichts wird gespeichert, bis es entfernt ist.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Ihre Ergebnisse können nicht in %1 gespeichert werden: Daneben steht %2 im Weg. %3 Es bleibt unverändert; nichts wird gespeichert, bis es entfernt ist.</translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation>Das Anlegen des Ordners</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Creating</source>
        <translation>Das Anlegen</translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation>Ihre gespeicherten Ergebnisse in %1 sind beschädigt und können nicht beiseitegelegt werden; nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation>Anstelle Ihrer gespeicherten Ergebnisse enthielt %1 eine Datenbank eines anderen Programms. Sie wurde unverändert als %2 beiseitegelegt, und Ihre Ergebnisse werden ab jetzt in einer neuen Datei gespeichert.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation>Ihre gespeicherten Ergebnisse in %1 waren beschädigt. Die Datei wurde als %2 beiseitegelegt, und Ihre Ergebnisse werden ab jetzt in einer neuen Datei gespeichert.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Das Öffnen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Das Lesen</translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation>Es ist eine Datenbank eines anderen Programms.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation>Ihre gespeicherten Ergebnisse in %1 wurden von einer neueren Version dieses Programms geschrieben. Sie werden angezeigt, aber nicht verändert, und nichts Neues wird darin gespeichert.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Die Prüfung</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Die Aktualisierung</translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation>Ihre gespeicherten Ergebnisse in %2: %1 ist fehlgeschlagen (%3). Was zuvor gespeichert war, bleibt unverändert.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation>Ihre gespeicherten Ergebnisse in %1 wurden von einer neueren Version dieses Programms geschrieben; an ihnen wird nichts verändert.</translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation>Das Speichern eines Ergebnisses</translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation>Das Importieren von Ergebnissen</translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation>Das Löschen von Ergebnissen</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Das Komprimieren</translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation>Das Speichern eines unvollendeten Tests</translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation>Das Löschen eines unvollendeten Tests</translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation>Das Beiseitelegen eines unvollendeten Tests</translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation>es ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation>ein Text darin ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation>eine Liste darin ist zu lang</translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation>es hat zu viele Einträge</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>ein Name darin ist zu lang</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>es ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>„%1“ fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>„%1“ fehlt oder ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>„%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation>„headline“ ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation>„report“ ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation>„%1“ liegt außerhalb des zulässigen Bereichs: %2</translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation>„test“ ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit in UTC (ISO 8601)</translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation>eine Zeitangabe ist kein Datum mit Uhrzeit nach ISO 8601</translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation>Es ist keine JSON-Datei (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation>Es ist keine Datei mit exportierten Ergebnissen dieses Programms.</translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation>Die Formatversion fehlt oder ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation>Die Datei wurde von einer neueren Version dieses Programms im Format %1 geschrieben; diese Version liest Format %2.</translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation>Die Datei enthält keine Liste von Ergebnissen.</translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation>Ergebnis %1 von %2 kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>&quot;language&quot; is not one of the program&apos;s languages</source>
        <translation>„language“ ist keine der Sprachen des Programms</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Exported results (*.json)</source>
        <translation>Exportierte Ergebnisse (*.json)</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Meine Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation>&amp;Meine Ergebnisse auf diesem Computer speichern</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>An&amp;zeigen:</translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation>Die Ergebnisse anzeigen von</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Gespeicherte Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Wie &amp;kam das zustande?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>Auswahl &amp;exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation>Alle e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>%n Ergebnis gespeichert</numerusform>
            <numerusform>%n Ergebnisse gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation>Diese Version des Programms kann keine Ergebnisse des Tests „%1“ anzeigen.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>Das %n ausgewählte Ergebnis von diesem Computer löschen? Es kann nicht wiederhergestellt werden.</numerusform>
            <numerusform>Die %n ausgewählten Ergebnisse von diesem Computer löschen? Sie können nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation>Alle auf diesem Computer gespeicherten Ergebnisse löschen, auch einen unvollendeten Test? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation>Kopien von Ergebnisdateien, die beschädigt waren oder nicht zu diesem Programm gehörten, wurden früher beiseitegelegt und befinden sich noch auf diesem Computer:
%1
Auch diese löschen? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation>Einige davon konnten nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation>Es gibt keine Ergebnisse zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation>Ihre Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation>Ihre Ergebnisse konnten nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Ergebnisse importieren</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation>Die Datei ist größer als %1 MB, größer als jede Datei mit exportierten Ergebnissen.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation>%1 wurde nicht importiert, und nichts davon wird gespeichert. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>%n neues Ergebnis aus %1 importiert; die übrigen waren schon gespeichert.</numerusform>
            <numerusform>%n neue Ergebnisse aus %1 importiert; die übrigen waren schon gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare the two selected results</source>
        <translation>Die beiden ausgewählten Ergebnisse vergleichen</translation>
    </message>
    <message>
        <source>Select two results of the same test to compare</source>
        <translation>Wählen Sie zwei Ergebnisse desselben Tests aus, um sie zu vergleichen</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
Der Ordner existiert nicht.
Prüfen Sie den Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation>%1
Diese Datei ist schreibgeschützt.
Versuchen Sie es mit einem anderen Dateinamen erneut.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
</context>
<context>
    <name>SubjectDetailsWindow</name>
    <message>
        <source>Vell Graphology</source>
        <translation>Vell Graphology</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation>Bitte füllen Sie die folgenden Angaben aus, um die Analyse Ihrer Handschrift zu erhalten. Mit * markierte Felder sind Pflichtfelder.</translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation>* Vorname:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation>* Nachname:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation>Meine Handschrift analysieren</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Bitte geben Sie Ihren Vornamen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Bitte geben Sie Ihren Nachnamen ein</translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation>Die Handschriftdeutungen konnten nicht gelesen werden, daher kann der Test nicht beginnen.

%1</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Beenden und Ihre Antworten verlieren?</translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation>Neu beginnen und dieses Ergebnis verlieren?</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise ist ein Update für diese Software verfügbar.<byte value="xd"/>Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation>Vell Forum, das beliebteste Online-Forum rund um die Persönlichkeit</translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation>%1. Besuchen Sie jetzt %2</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Hier klicken, um jetzt %1 zu besuchen</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für weitere Informationen.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Eine Geschäftsidee für zu Hause: Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Lassen Sie diese Software vollständig mit der Marke Ihrer Website versehen.</translation>
    </message>
</context>
</TS>
