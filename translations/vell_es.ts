<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutTests</name>
    <message>
        <source>A prompt for self-reflection, not a diagnosis or a way to judge anyone; nothing you enter leaves this computer. &lt;a href=&quot;#about&quot;&gt;About these tests&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorReportWindow</name>
    <message>
        <source>Vell Color Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color test report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonBar</name>
    <message>
        <source>Type %1, %2: %3%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Compare Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramComparison</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your type changed from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramExplanation</name>
    <message>
        <source>type %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>half a point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramIntroWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramReportWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnneagramResultWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram Test Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uphill Humps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Humps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Humps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphologyReportWindow</name>
    <message>
        <source>Vell Graphology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphologyResultPage</name>
    <message>
        <source>Vell Free Graphology Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphology result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphologyWizardWindow</name>
    <message>
        <source>Vell Graphology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is Vell Forum&apos;s first comprehensive personality test. Knowing your personality helps you become a better person and perform better in life. These psychological tests should only be used as a guideline and not taken as the ultimate solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Enneagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vell Graphology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the program of your choice to take the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Vell Enneagram Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May Be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your personality and circumstances. This test is an accurate personality self-analysis tool. It makes you aware of your situations in life so that you can choose to take the right remedial measures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Exported results (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubjectDetailsWindow</name>
    <message>
        <source>Vell Graphology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
