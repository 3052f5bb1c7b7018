<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation>Vell Vevivizared Ovor Ideve est une suite de tests de personnalité qui réunit le test des couleurs, le test de graphologie et le test de l&apos;ennéagramme pour aider chacun à mieux connaître sa personnalité.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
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
        <translation>Une invitation à réfléchir sur vous-même, ni un diagnostic ni un moyen de juger qui que ce soit ; rien de ce que vous saisissez ne quitte cet ordinateur. &lt;a href=&quot;#about&quot;&gt;À propos de ces tests&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation>À propos de ces tests</translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation>À propos de ces tests</translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation>Aucune clé de paire n&apos;a changé : les deux résultats disent la même chose.</translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation>Clés de paire qui ont changé :</translation>
    </message>
    <message>
        <source>first choice</source>
        <translation>premier choix</translation>
    </message>
    <message>
        <source>second choice</source>
        <translation>second choix</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1 : %2, désormais %3</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Avant :</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>Maintenant :</translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation>%1, premier choix</translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation>%1, second choix</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Ce qui a changé</translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation>votre premier classement</translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation>votre second classement</translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation>Comment votre résultat du test des couleurs a été obtenu</translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation>Vous avez classé les huit couleurs deux fois, de celle que vous préfériez à celle que vous aimiez le moins, avec une minute d&apos;attente entre les deux. Chaque section de votre résultat regarde deux rangs de chaque classement : les deux couleurs qui s&apos;y trouvent choisissent le texte de la section, un texte par classement.</translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation>Vos deux classements</translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation>Rang %1 :</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier :</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second :</translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation>D&apos;où vient chaque section</translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation>Rangs %1 et %2 de %3 : </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation>À quel point votre second classement s&apos;écarte du premier</translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation>Les deux classements sont identiques : chaque couleur a gardé sa place, si bien que chaque section montre deux fois le même texte. L&apos;attente sert à ce que le second classement soit fait à neuf plutôt que de mémoire ; le même ordre deux fois peut signifier que vos goûts sont bien arrêtés, ou que vous vous êtes souvenu du premier classement.</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>%n couleur a changé de place entre les classements. L&apos;attente sert à ce que le second classement soit fait à neuf plutôt que de mémoire ; plus les couleurs se sont déplacées, plus les deux textes d&apos;une section peuvent différer.</numerusform>
            <numerusform>%n couleurs ont changé de place entre les classements. L&apos;attente sert à ce que le second classement soit fait à neuf plutôt que de mémoire ; plus les couleurs se sont déplacées, plus les deux textes d&apos;une section peuvent différer.</numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation> : est resté au rang %1</translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform> : descendu du rang %1 au rang %2 (%n rang)</numerusform>
            <numerusform> : descendu du rang %1 au rang %2 (%n rangs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform> : monté du rang %1 au rang %2 (%n rang)</numerusform>
            <numerusform> : monté du rang %1 au rang %2 (%n rangs)</numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation>Comment votre résultat du test des couleurs a été obtenu</translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation>Préféré : %1, rejeté : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation>« %1 » n&apos;est pas un classement des %2 couleurs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation>« %1 » contient une valeur qui n&apos;est pas l&apos;une des huit couleurs, ou une couleur en double</translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation>ses clés de paire ne sont pas celles que donnent ses classements</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>Test des couleurs</translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation>Comparer des résultats du test des couleurs</translation>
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
        <translation>Rapport du test des couleurs</translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation>Enregistrer votre résultat du test des couleurs</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Texte enrichi RTF | *.rtf</translation>
    </message>
    <message>
        <source>Vell Color Test report</source>
        <translation>Rapport Vell Color Test</translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation>Refaites maintenant le test des couleurs. Nous vous faisons attendre 60 secondes avant de pouvoir le repasser, afin que vous ne vous souveniez plus de l&apos;ordre de vos choix précédents. C&apos;est très important pour vous assurer une analyse fidèle.</translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation>Après ces 60 secondes d&apos;attente, choisissez de nouveau les couleurs sans chercher à vous souvenir de vos choix précédents. Choisissez-les encore de celle que vous préférez à celle que vous aimez le moins.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation>Cliquez sur « Afficher le résultat » pour voir le résultat de votre test des couleurs.</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Cliquez ici pour visiter %2 dès maintenant</translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation>Le logiciel Vell Free Color Test vous aide à comprendre votre personnalité et votre situation. Il n&apos;y a pas de bonne ou de mauvaise réponse à ce test. Ses résultats changeront à mesure que votre personnalité évoluera avec le temps. </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation>Recommencer le test des couleurs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation>Choisissez les couleurs ci-dessous une par une. Choisissez celles que vous aimez le plus sans les associer à des vêtements, des rideaux, des voitures ou d&apos;autres objets. </translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation>Sélectionnez la couleur choisie en cliquant dessus.</translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation>Couleur à classer</translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation>Reprise du test des couleurs dans</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation>Les deux classements sont terminés</translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation>Attente avant le second classement</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Afficher le résultat</translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation>le second classement</translation>
    </message>
    <message>
        <source>%1 or %2 picks this color; %3 and %4 move to the next</source>
        <translation>%1 ou %2 : choisir cette couleur ; %3 et %4 : passer d&apos;une couleur à l&apos;autre</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The seconds left before the second ranking, shown after &quot;Continue Color Quiz in&quot;</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComparisonBar</name>
    <message>
        <source>%1, %2: %3 percent</source>
        <translation>%1, %2 : %3 pour cent</translation>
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
        <translation>Comparer des résultats</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation>Options de personnalisation complète</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibrée</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Question n° %1 sur 54</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>L&apos;AILE est le type de personnalité situé d&apos;un côté ou de l&apos;autre du type obtenu ; elle influence fortement la personnalité de chacun.</translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation>Questions-réponses</translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation>Votre type Vudidorovov : %1</translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation>Votre aile : %1</translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation>Type Vudidorovov : </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Nom de l&apos;aile : </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Description de l&apos;aile : </translation>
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
        <translation>Votre type est passé de %1 à %2.</translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation>Votre type est resté %1 ; son aile, auparavant %2, est désormais %3.</translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation>Rien n&apos;a changé : votre type, son aile et les neuf scores sont les mêmes qu&apos;avant.</translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation>Votre type et son aile sont restés les mêmes ; c&apos;est le score du type %1 qui a le plus bougé, de %2 % à %3 %.</translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation>%1 : type %2 (%3), aile %4</translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation>Scores des deux résultats, type par type</translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation>Plus ancien : %1</translation>
    </message>
    <message>
        <source>Later: %1</source>
        <translation>Plus récent : %1</translation>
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
        <translation>type %1, %2</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>half a point</source>
        <translation>un demi-point</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>aucun point</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation>Pourquoi le %1</translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation>Il a obtenu le score le plus élevé, %1 sur 6. Venait ensuite le %2, avec %3, soit %4 point(s) de moins.</translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation>Une égalité signifie que vos réponses ne penchent pas davantage vers l&apos;un de ces types que vers les autres : lire les descriptions de chacun d&apos;eux vous en dira peut-être plus que celle qui est affichée.</translation>
    </message>
    <message>
        <source>The wing</source>
        <translation>L&apos;aile</translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation>L&apos;aile est celui des deux voisins de votre type sur le cercle des neuf qui a obtenu le score le plus élevé. Les voisins de votre type sont le %1, avec %2, et le %3, avec %4.</translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation>Ils ont obtenu le même score, aucun ne l&apos;emporte : l&apos;aile est équilibrée entre les deux.</translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation>Le %1 a obtenu %2 de plus : c&apos;est donc l&apos;aile.</translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation>Comment votre résultat de l&apos;ennéagramme a été obtenu</translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation>Chacune des 54 questions compte pour l&apos;un des neuf types, à raison de six questions par type. Une réponse qui correspond au type rapporte un point, « Peut-être » un demi-point, et l&apos;autre réponse rien ; chaque type obtient donc un score de 0 à 6. Le graphique montre chaque score en proportion de 6.</translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation>Vos neuf scores</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation>Type %1, %2 : %3 sur 6 (%4 %)</translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation>Les six questions du %1</translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation>Vous avez répondu %1, ce qui correspond à ce type : %2.</translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation>Vous avez répondu %1 : %2.</translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation>Vous avez répondu %1 ; c&apos;est %2 qui correspond à ce type : %3.</translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation>Comment votre résultat de l&apos;ennéagramme a été obtenu</translation>
    </message>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>Il partage le score le plus élevé, %1 sur 6, avec %n autre type (%2). En cas d&apos;égalité, c&apos;est le type au numéro le plus élevé qui est affiché : il a donc été retenu plutôt que le %3, qui serait sinon venu juste après.</numerusform>
            <numerusform>Il partage le score le plus élevé, %1 sur 6, avec %n autres types (%2). En cas d&apos;égalité, c&apos;est le type au numéro le plus élevé qui est affiché : il a donc été retenu plutôt que le %3, qui serait sinon venu juste après.</numerusform>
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
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation>Vell Enneagram Software est un logiciel remarquable et riche de sens qui vous aide à comprendre votre type de personnalité et à analyser votre nature. Il fait ressortir votre personnalité dominante et vous aide ainsi dans vos relations et dans votre métier. Il aide chacun à comprendre ses rapports avec les autres et à tisser des liens bien plus solides. Vell Enneagram Software s&apos;appuie sur les 9 types de personnalité et montre comment ils réagissent et se comportent dans les moments heureux comme dans les situations de stress.</translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Il y a 54 questions auxquelles répondre pour déterminer votre type de personnalité.</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Faites le test maintenant</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation>question %1 sur %2</translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation>Type %1, %2 ; aile : %3</translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation>il ne contient pas %1 réponses (oui, non ou peut-être) aux %1 questions, une par question</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation>son « %1 » n&apos;est pas ce que donnent ses réponses</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation>Comparer des résultats de l&apos;ennéagramme</translation>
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
        <translation>Rapport de l&apos;ennéagramme</translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation>Enregistrer votre résultat de l&apos;ennéagramme...</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Texte enrichi RTF | *.rtf </translation>
    </message>
    <message>
        <source>Vell Enneagram report</source>
        <translation>Rapport Vell Enneagram</translation>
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
        <translation>Résultat du test de l&apos;ennéagramme</translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Comment ce résultat a-t-il été &amp;obtenu ?</translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation>Résultat du test de l&apos;ennéagramme</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation>%1, %2 pour cent</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation>Comment ce résultat a-t-il été obtenu ?</translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation>Comment le résultat a été obtenu</translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation>Enregistrer l&apos;explication</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Texte enrichi RTF | *.rtf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, étape %2 sur %3</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Retour</translation>
    </message>
    <message>
        <source>View Result</source>
        <translation>Voir le résultat</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation>Les marges indiquent votre tolérance et votre besoin d&apos;estime. Elles révèlent la place que vous souhaitez occuper et celle que vous occupez aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation>Large marge gauche</translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation>Large marge droite</translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation>Marge droite qui s&apos;élargit</translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation>Marge gauche qui s&apos;élargit</translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation>Marges égales tout autour</translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation>Large marge supérieure</translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation>Large marge inférieure</translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation>Pas de marges</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation>L&apos;inclinaison de votre écriture montre votre nature émotive et votre personnalité. Elle montre le lien entre le monde intérieur et le monde extérieur de celui qui écrit.</translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation>Inclinaison verticale</translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation>Légère inclinaison à gauche</translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation>Forte inclinaison à gauche</translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation>Légère inclinaison à droite</translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation>Forte inclinaison à droite</translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation>Inclinaison irrégulière</translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation>Taille de l&apos;écriture</translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation>La taille de votre écriture traduit l&apos;importance que vous vous accordez. C&apos;est une mesure de l&apos;estime de soi.</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Étroite</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>Irrégulière</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Espacement des lignes</translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation>L&apos;espacement des lignes reflète votre sens de l&apos;orientation, votre souci de l&apos;ordre et la valeur que vous accordez au temps.</translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation>Espacement régulier</translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation>Espacement large</translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation>Espacement très large</translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation>Espacement serré</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>Lignes enchevêtrées</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Espacement des mots</translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation>L&apos;espacement entre les mots montre à quel point vous êtes lié à votre entourage immédiat.</translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation>Espaces réguliers</translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation>Espaces irréguliers</translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation>Petits espaces</translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation>Grands espaces</translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation>Très grands espaces</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation>L&apos;espacement entre les lettres montre à quel point vous comptez sur la coopération des autres ou sur votre propre intuition.</translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation>Lettres serrées</translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation>Lettres espacées</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation>Trait initial</translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation>Les traits initiaux montrent comment vous vous adaptez aux situations nouvelles et jaugez votre environnement.</translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation>Long et courbe</translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation>Rigide</translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation>Long, partant sous la ligne</translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation>Courbe de droite à gauche</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation>Trait final</translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation>Les traits finaux montrent votre attitude envers la société et votre vraie nature.</translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation>Long, appuyé et montant</translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation>Montant et effilé</translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation>Très haut</translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation>Sous la ligne</translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation>Courbe de droite à gauche</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Prolongé</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Stems</source>
        <translation>Hampes</translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation>Retracée</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>Bouclée</translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation>Trait initial rigide</translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation>Hauteur des hampes</translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation>Elle reflète l&apos;idéalisme.</translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation>Hampe normale</translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation>Hampe longue</translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation>Hampe courte</translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation>Hampe évasée</translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation>Pression de la barre</translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation>Elle montre la volonté.</translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation>Pression normale</translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation>Pression légère</translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation>Pression forte</translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation>Forte au départ puis effilée</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Hauteur de la barre</translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation>Elle indique les objectifs à atteindre.</translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation>Barre au-dessus de la hampe</translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation>Barre haute</translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation>Barre au milieu</translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation>Barre basse</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation>Longueur de la barre</translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation>Elle indique la maîtrise de soi.</translation>
    </message>
    <message>
        <source>Long </source>
        <translation>Longue</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Courte</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendante</translation>
    </message>
    <message>
        <source>More to Left</source>
        <translation>Plutôt à gauche</translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation>Plutôt à droite</translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation>Le point sur le i</translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation>Le point sur le i</translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation>Il montre votre rapidité, l&apos;étendue de votre imagination, vos aspirations, votre intellect et vos idéaux.</translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation>Rond, juste au-dessus de la hampe</translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation>Rond, un peu au-dessus de la hampe</translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation>Rond, très au-dessus de la hampe</translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation>Très léger</translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation>Décalé à gauche</translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation>Décalé à droite</translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation>En cercle</translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation>Empâté</translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation>Le « e » minuscule</translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation>Le « e » minuscule</translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation>Il montre votre culture, vos goûts et votre ouverture d&apos;esprit.</translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation>Boucle étroite</translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation>Boucle large</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation>Sans boucle</translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation>« e » grec</translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation>Le « m » minuscule</translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation>Le « m » minuscule</translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation>Il montre votre aisance à communiquer et votre sens des responsabilités.</translation>
    </message>
    <message>
        <source>Uphill Humps</source>
        <translation>Arches montantes</translation>
    </message>
    <message>
        <source>Down Humps</source>
        <translation>Arches descendantes</translation>
    </message>
    <message>
        <source>Even Humps</source>
        <translation>Arches égales</translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation>Arches arrondies</translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation>Arches pointues</translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation>Le « o » minuscule</translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation>Le « o » minuscule</translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation>Cette lettre montre votre ouverture, votre franchise et votre goût de la parole.</translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation>Fermé en haut, sans boucle</translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation>Ouvert en haut</translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation>Une boucle intérieure</translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation>Hampes du « d » minuscule</translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation>Hampes du « d » minuscule</translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation>Elles en disent plus sur votre goût de la parole, votre créativité et votre conduite.</translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation>Plus haute que la normale</translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation>Pointue</translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation>Hampe fendue</translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation>Le « g » et le « y » minuscules</translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation>Le « g » et le « y » minuscules</translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation>Ils montrent votre attitude envers la sexualité, l&apos;argent et les biens matériels.</translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation>Boucle triangulaire</translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation>Boucle pleine et arrondie</translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation>Boucle longue et fermée</translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation>Jambage court et net</translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation>Jambage long</translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation>Boucle ouverte</translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation>Arc vers la gauche</translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation>Boucle petite et serrée</translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation>Boucle large et pleine</translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation>Le « I » majuscule</translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation>Le « I » majuscule</translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation>Il reflète l&apos;image que vous avez de vous-même et révèle votre moi et l&apos;estime que vous vous portez.</translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation>Trait unique</translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation>Trait du bas plus long</translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation>Trait du haut plus long</translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation>Traits du haut et du bas égaux</translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation>Penché à gauche</translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation>Penché à droite</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation>Boucle gonflée</translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation>Boucle dégonflée</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation>Elle montre comment vous voulez que les autres vous perçoivent, et si votre moi intérieur et votre moi extérieur coïncident ou non.</translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation>Signature lisible</translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation>Signature illisible</translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation>Signature plus petite que le texte</translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation>Signature plus grande que le texte</translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation>Signature soulignée</translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation>Signature encerclée</translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation>Signature barrée</translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation>Analyse de la barre du t</translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation>Analyse de la barre du t</translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation>Elle montre votre volonté et votre détermination à atteindre votre but, ainsi que la maîtrise de vous-même dont vous disposez pour surmonter tous les obstacles.</translation>
    </message>
    <message>
        <source>Choose one of the following options that suits your handwriting the most.</source>
        <translation>Choisissez parmi les options suivantes celle qui correspond le mieux à votre écriture.</translation>
    </message>
    <message>
        <source>Choose one or more of the following options that suits your handwriting the most.</source>
        <translation>Choisissez parmi les options suivantes celle ou celles qui correspondent le mieux à votre écriture.</translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation>Chaque étape présente les mêmes choix dans les deux résultats.</translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation>Avant seulement : %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Désormais : %1</translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Ce qui a changé</translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation>Comment votre rapport de graphologie a été obtenu</translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation>À chacune des 21 étapes, vous avez choisi les images qui ressemblent à votre écriture. Chaque image choisie apporte au rapport une interprétation fixe, dans l&apos;ordre des étapes ; rien d&apos;autre n&apos;est utilisé, pas même votre nom.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Étape %1 : %2</translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation>(première option)</translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation>Comment votre rapport de graphologie a été obtenu</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>%n étape a reçu pour seule réponse sa première image ; elle est marquée « première option » ci-dessous. Si vous ne l&apos;avez choisie que pour avancer, son interprétation en dit peu sur votre écriture.</numerusform>
            <numerusform>%n étapes ont reçu pour seule réponse leur première image ; elles sont marquées « première option » ci-dessous. Si vous ne les avez choisies que pour avancer, leur interprétation en dit peu sur votre écriture.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation>« %1 » manque, n&apos;est pas un texte ou est trop long</translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation>« sex » ne vaut ni Male, ni Female, ni rien</translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation>il ne contient pas les choix des %1 étapes</translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation>l&apos;étape %1 ne contient pas de choix valable parmi ses options</translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation>il ne contient pas les interprétations des %1 étapes</translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation>les interprétations d&apos;une étape ne sont pas une liste</translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation>une interprétation n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Graphologie</translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation>Comparer des résultats de graphologie</translation>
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
        <translation>Texte enrichi RTF | *.rtf </translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Rapport Vell Graphology</translation>
    </message>
</context>
<context>
    <name>GraphologyResultPage</name>
    <message>
        <source>Vell Free Graphology Result</source>
        <translation>Résultat de Vell Free Graphology</translation>
    </message>
    <message>
        <source>Graphology result</source>
        <translation>Résultat de graphologie</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Comment ce résultat a-t-il été &amp;obtenu ?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation>Analyser de nouveau mon écriture</translation>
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
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation>%1. Cliquez ici pour visiter %2 dès maintenant.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation>Veuillez choisir une ou plusieurs options</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Texte enrichi RTF | *.rtf </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Rapport Vell Graphology</translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation>Conserver ce résultat</translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation>Ce résultat est conservé</translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation>Ce résultat attend d&apos;être conservé</translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation>Ce résultat n&apos;est pas conservé</translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation>Ce résultat est conservé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation>Ce résultat sera conservé dès que le fichier des résultats pourra être écrit.</translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation>Ce résultat n&apos;est pas conservé, bien que les résultats soient conservés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation>Ce résultat n&apos;est pas conservé. Cochez la case pour le conserver sur cet ordinateur, ainsi que les résultats à venir.</translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation>Désormais, aucun résultat ne sera conservé. Supprimer les résultats conservés jusqu&apos;ici sur cet ordinateur (%1) ?</translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation>Ce qui avait été conservé de votre test inachevé (%1) ne correspond pas au test et ne peut donc pas être repris. Il est mis de côté dans %2, et le test recommence à zéro.</translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation>La dernière fois, vous n&apos;avez pas terminé ce test.</translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation>Reprendre là où vous vous étiez arrêté (%1)</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Recommencer à zéro</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <extracomment>Title of the dialog that lists the languages the program can show its texts in.</extracomment>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Name a screen reader gives the list of languages in that dialog.</extracomment>
        <translation>Langues</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is Vell Forum&apos;s first comprehensive personality test. Knowing your personality helps you become a better person and perform better in life. These psychological tests should only be used as a guideline and not taken as the ultimate solution.</source>
        <translation>Voici le premier test de personnalité complet de Vell Forum. Connaître votre personnalité vous aide à devenir meilleur et à mieux réussir dans la vie. Ces tests psychologiques ne doivent servir que de repère et non de réponse définitive.</translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation>Conservation des résultats</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Graphologie</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Icône %1</translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation>Bienvenue dans Vell Vevivizared Ovor Ideve</translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation>Vell Vevivizared Ovor Ideve comprend les logiciels suivants :</translation>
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
        <translation>Cliquez sur le programme de votre choix pour passer le test.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Personnalisez ce logiciel aux couleurs de votre site.  Fidélisez vos visiteurs et augmentez le trafic de votre site. Placez ici le nom et le lien de votre site. Voir « Aide » pour les détails.    Cliquez ici pour en savoir plus sur la personnalisation.</translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Quitter et perdre vos réponses ?</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation>Visitez notre site</translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>À propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Visitez notre site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitez notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation>&amp;Mes résultats...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation>À propos de ces &amp;tests</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l&apos;argent en ligne</translation>
    </message>
    <message>
        <source>&amp;Start a Test</source>
        <translation>&amp;Commencer un test</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>&amp;Enneagram</source>
        <translation>&amp;Ennéagramme</translation>
    </message>
    <message>
        <source>&amp;Graphology</source>
        <translation>&amp;Graphologie</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <extracomment>Help menu: opens a list of the languages the program can show its texts in.</extracomment>
        <translation>&amp;Changer la langue de l&apos;application...</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>rouge orangé</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation>brun-rouge foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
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
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Pensez à répondre à chaque question aussi sincèrement que possible.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation>Touche %1 ou %2</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Answer with %1, %2, %3 or %4, %5, %6</source>
        <translation>Répondez avec les touches %1, %2, %3 ou %4, %5, %6</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Enter or Alt+N</source>
        <translation>Entrée ou Alt+S</translation>
    </message>
    <message>
        <source>All %1 answered — press Next to see your result</source>
        <translation>Vous avez répondu aux %1 questions — appuyez sur « Suivant » pour voir votre résultat</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>C&apos;est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>C&apos;est un socket, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation>Rapport généré par %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé, car aucune imprimante par défaut n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation>Le rapport n&apos;a pas pu être imprimé sur %1.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé, car le serveur d&apos;impression %1 a cessé de répondre.</translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation>Le rapport ne peut pas être imprimé pour l&apos;instant, car un autre rapport est encore en cours d&apos;impression.</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <translation>Envoyé à l&apos;imprimante %1</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré sous
%1

%2</translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation>Le serveur d&apos;impression a refusé la tâche.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>L&apos;imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>C&apos;est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>C&apos;est un socket, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Show as kept</source>
        <extracomment>A check box on a reopened report: on, the report reads word for word as it was when the result was kept; off, it is written anew from the kept answers in the language the program speaks now.</extracomment>
        <translation>Afficher tel que conservé</translation>
    </message>
    <message>
        <source>Report language</source>
        <extracomment>The list on a report window that writes the report in another language, whatever the program speaks.</extracomment>
        <translation>Langue du rapport</translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation>« %1 » n&apos;est pas un test de ce programme</translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation>Le résultat %1 sur %2 (%3, terminé le %4) est refusé : %5.</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your personality and circumstances. This test is an accurate personality self-analysis tool. It makes you aware of your situations in life so that you can choose to take the right remedial measures.</source>
        <translation>Merci d&apos;avoir passé le Vell Free Color Test ! Les résultats affichés vous en disent plus sur votre personnalité et votre situation. Ce test est un outil précis d&apos;auto-analyse de la personnalité. Il vous fait prendre conscience de votre situation dans la vie, afin que vous puissiez choisir les bonnes mesures pour y remédier.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation>&amp;Voir le rapport complet</translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Comment ce résultat a-t-il été &amp;obtenu ?</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Section précédente</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Section suivante</translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation>Résultat du test des couleurs</translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation>Rapport complet : </translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation>Vos objectifs souhaités</translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation>1. Vos objectifs souhaités – Cette section traite de la manière dont vous voudriez voir votre situation présente. C&apos;est l&apos;environnement idéal dans lequel vous aimeriez vivre et travailler.</translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation>Vos objectifs souhaités : </translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation>Votre situation actuelle</translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Votre situation actuelle – Cette section traite des conditions réelles dans lesquelles vous vivez en ce moment, que vous les aimiez ou non.</translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation>Votre situation actuelle : </translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation>Vos traits contenus</translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation>3. Vos traits contenus – Cette section décrit la manière dont vous réprimez consciemment vos tendances naturelles pour vous adapter à la situation dans laquelle vous vous trouvez.</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation>Vos traits contenus : </translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation>Vos traits rejetés</translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation>4. Vos traits rejetés – Cette section décrit le sentiment négatif qui naît en vous du fait que vous devez réprimer de force vos désirs naturels dans votre environnement actuel.</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation>Vos traits rejetés : </translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation>Votre problème réel</translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation>5. Votre problème réel – Cette dernière section décrit le problème de fond qui se pose dans votre vie, que vous en soyez conscient ou non. Il est conseillé de prendre des mesures adaptées pour y remédier et parvenir à un équilibre harmonieux avec votre situation présente.</translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation>Votre problème réel : </translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Votre situation actuelle – Cette section traite des conditions réelles dans lesquelles vous vivez en ce moment, que vous les aimiez ou non.</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Vos résultats ne peuvent pas être conservés dans %1 : %2 Il est laissé tel quel ; rien ne sera conservé tant qu&apos;il n&apos;aura pas été déplacé.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Vos résultats ne peuvent pas être conservés dans %1 : à côté, %2 fait obstacle. %3 Il est laissé tel quel ; rien ne sera conservé tant qu&apos;il n&apos;aura pas été déplacé.</translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation>La création du dossier de</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Le dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Creating</source>
        <translation>La création de</translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation>Vos résultats conservés dans %1 sont endommagés et ne peuvent pas être mis de côté ; rien n&apos;est conservé.</translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation>À la place de vos résultats conservés, %1 contenait une base de données d&apos;un autre programme. Elle a été mise de côté sous le nom %2, sans modification, et vos résultats sont désormais conservés dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation>Vos résultats conservés dans %1 étaient endommagés. Le fichier a été mis de côté sous le nom %2, et vos résultats sont désormais conservés dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>L&apos;ouverture de</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>La lecture de</translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation>C&apos;est une base de données d&apos;un autre programme.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation>Vos résultats conservés dans %1 ont été écrits par une version plus récente de ce programme. Ils sont affichés mais pas modifiés, et rien de nouveau n&apos;y est conservé.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>La vérification de</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>La mise à jour de</translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation>%1 vos résultats conservés dans %2 a échoué : %3. Ce qui était conservé auparavant reste inchangé.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation>Vos résultats conservés dans %1 ont été écrits par une version plus récente de ce programme ; rien n&apos;y est modifié.</translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation>L&apos;ajout d&apos;un résultat à</translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation>L&apos;importation de résultats dans</translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation>La suppression de résultats parmi</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Le compactage de</translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation>L&apos;ajout d&apos;un test inachevé à</translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation>La suppression d&apos;un test inachevé parmi</translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation>La mise de côté d&apos;un test inachevé parmi</translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation>son imbrication est trop profonde</translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation>un de ses textes dépasse %1 caractères</translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation>une de ses listes est trop longue</translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation>il a trop d&apos;entrées</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>un de ses noms est trop long</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>ce n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>« %1 » manque ou n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>« %1 » manque ou n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>« %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation>« headline » dépasse %1 caractères</translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation>« report » dépasse %1 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation>« %1 » est hors limites : %2</translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation>« test » est vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation>« %1 » n&apos;est pas une date et une heure en UTC (ISO 8601)</translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation>une heure n&apos;est pas une date et une heure ISO 8601</translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation>Ce n&apos;est pas un fichier JSON (%1 à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation>Ce n&apos;est pas un fichier de résultats exportés par ce programme.</translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation>Sa version de format manque ou n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation>Il a été écrit au format version %1 par une version plus récente de ce programme ; celle-ci lit la version %2.</translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation>Il ne contient pas de liste de résultats.</translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation>Le résultat %1 sur %2 ne peut pas être lu : %3.</translation>
    </message>
    <message>
        <source>&quot;language&quot; is not one of the program&apos;s languages</source>
        <translation>« language » n&apos;est pas une des langues du programme</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Exported results (*.json)</source>
        <translation>Résultats exportés (*.json)</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Mes résultats</translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation>&amp;Conserver mes résultats sur cet ordinateur</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Voir :</translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation>Afficher les résultats de</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Résultats conservés</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Co&amp;mparer</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Comment ce résultat a-t-il été o&amp;btenu ?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>&amp;Tout supprimer</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>&amp;Exporter la sélection...</translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation>Tout e&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>%n résultat conservé</numerusform>
            <numerusform>%n résultats conservés</numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation>Cette version du programme ne peut pas afficher les résultats du test « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>Supprimer de cet ordinateur %n résultat sélectionné ? Il ne pourra pas être récupéré.</numerusform>
            <numerusform>Supprimer de cet ordinateur les %n résultats sélectionnés ? Ils ne pourront pas être récupérés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation>Supprimer tous les résultats conservés sur cet ordinateur, ainsi que tout test inachevé ? Ils ne pourront pas être récupérés.</translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation>Des copies de fichiers de résultats endommagés ou étrangers à ce programme ont été mises de côté auparavant et se trouvent encore sur cet ordinateur :
%1
Les supprimer aussi ? Elles ne pourront pas être récupérées.</translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation>Certaines n&apos;ont pas pu être supprimées :
%1</translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation>Il n&apos;y a aucun résultat à exporter.</translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation>Exporter vos résultats</translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation>Vos résultats n&apos;ont pas pu être exportés vers %1 : %2</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importer des résultats</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation>Il dépasse %1 Mo, plus que tout fichier de résultats exportés.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation>%1 n&apos;a pas été importé, et rien n&apos;en est conservé. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>%n nouveau résultat importé depuis %1 ; les autres étaient déjà conservés.</numerusform>
            <numerusform>%n nouveaux résultats importés depuis %1 ; les autres étaient déjà conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare the two selected results</source>
        <translation>Comparer les deux résultats sélectionnés</translation>
    </message>
    <message>
        <source>Select two results of the same test to compare</source>
        <translation>Sélectionnez deux résultats du même test pour les comparer</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
Le dossier n&apos;existe pas.
Vérifiez le chemin et réessayez.</translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation>%1
Ce fichier est en lecture seule.
Réessayez avec un autre nom de fichier.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution</translation>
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
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation>Veuillez remplir les champs suivants pour obtenir l&apos;analyse de votre écriture. Les champs marqués * sont obligatoires.</translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation>* Prénom :</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation>* Nom :</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation>Analyser mon écriture</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Veuillez saisir votre prénom</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation>Les interprétations de l&apos;écriture n&apos;ont pas pu être lues ; le test ne peut donc pas commencer.

%1</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Quitter et perdre vos réponses ?</translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation>Recommencer et perdre ce résultat ?</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher une mise à jour ?</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation>Vell Forum, le forum de discussion sur la personnalité le plus fréquenté du web</translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation>%1. Visitez %2 dès maintenant</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Cliquez ici pour visiter %1 dès maintenant</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Une activité à domicile : lancez votre propre entreprise sur Internet et gagnez de l&apos;argent en ligne. Obtenez ce logiciel entièrement personnalisé aux couleurs de votre site.</translation>
    </message>
</context>
</TS>
