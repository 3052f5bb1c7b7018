<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation>Vell Vevivizared Ovor Ideve 是一套综合性格测试，包括色彩测试、笔迹分析测试和九型人格测试，帮助你更多地了解自己的性格。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>点击这里访问 %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>点击这里了解详情。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AboutTests</name>
    <message>
        <source>A prompt for self-reflection, not a diagnosis or a way to judge anyone; nothing you enter leaves this computer. &lt;a href=&quot;#about&quot;&gt;About these tests&lt;/a&gt;</source>
        <translation>这是一次自我反思的引导，不是诊断，也不能用来评判任何人；你输入的内容不会离开这台电脑。&lt;a href=&quot;#about&quot;&gt;关于这些测试&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation>关于这些测试</translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation>关于这些测试</translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation>没有配对键发生变化：两次结果内容相同。</translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation>发生变化的配对键：</translation>
    </message>
    <message>
        <source>first choice</source>
        <translation>第一次选择</translation>
    </message>
    <message>
        <source>second choice</source>
        <translation>第二次选择</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1：%2 变为 %3</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>之前：</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>现在：</translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation>%1，第一次选择</translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation>%1，第二次选择</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>有哪些变化</translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation>你的第一次排序</translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation>你的第二次排序</translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation>你的色彩测试结果是怎样得出的</translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation>你把八种颜色排了两次序，从最喜欢的排到最不喜欢的，两次之间等待了一分钟。结果的每个部分都看每次排序中的两个位次：排在这两个位次上的两种颜色决定这一部分的文字，每次排序各得一段。</translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation>你的两次排序</translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation>第 %1 位：</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第一次</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第二次</translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation>每个部分从何而来</translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation>%3中的第 %1 位和第 %2 位：</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation>你的第二次排序与第一次相差多少</translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation>两次排序完全相同：每种颜色都留在原来的位次上，所以每个部分的两段文字都一样。中间的等待是为了让第二次排序重新做出，而不是凭记忆；两次顺序相同，可能说明你的喜好很稳定，也可能是你记住了第一次的排序。</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>两次排序之间有 %n 种颜色换了位次。中间的等待是为了让第二次排序重新做出，而不是凭记忆；颜色移动得越远，同一部分的两段文字就可能相差越大。</numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation>：留在第 %1 位</translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform>：从第 %1 位降到第 %2 位（%n 位）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform>：从第 %1 位升到第 %2 位（%n 位）</numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation>你的色彩测试结果是怎样得出的</translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation>最喜欢%1，排斥%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation>“%1”不是 %2 种颜色的排序</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation>“%1”含有一个不属于八种颜色的值，或有某种颜色出现了两次</translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation>其中的配对键与其排序得出的不一致</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>色彩测试</translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation>比较色彩测试结果</translation>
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
        <translation>色彩测试报告</translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation>保存你的色彩测试结果</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>RTF 富文本格式 | *.rtf</translation>
    </message>
    <message>
        <source>Vell Color Test report</source>
        <translation>Vell Color Test 报告</translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation>现在请再做一次色彩测试。我们请你先等待 60 秒再重新测试，这样你就不会记得上一次选择的顺序。这一点非常重要，能确保分析准确。</translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation>等待 60 秒后，请重新选择颜色，不要试图回想上一次的选择。同样从最喜欢的颜色选到最不喜欢的颜色。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation>点击“显示结果”查看你的色彩测试结果。</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1。点击这里，立即访问 %2</translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation>Vell Free Color Test Software 帮助你了解自己的性格和处境。这个测试的答案没有对错之分。随着时间推移，你的性格会变化，测试结果也会随之变化。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation>重新开始色彩测试</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation>请逐一选择下面的颜色。先选你最喜欢的颜色，不要把它们和衣服、窗帘、汽车或其他东西联系起来。</translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation>点击颜色即可选中。</translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation>待排序的颜色</translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation>距继续色彩测试还有</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation>两次排序都已完成</translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation>第二次排序前的等待</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>显示结果</translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation>第二次排序</translation>
    </message>
    <message>
        <source>%1 or %2 picks this color; %3 and %4 move to the next</source>
        <translation>按 %1 或 %2 键选中这种颜色；按 %3 或 %4 键移到下一种颜色</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The seconds left before the second ranking, shown after &quot;Continue Color Quiz in&quot;</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComparisonBar</name>
    <message>
        <source>%1, %2: %3 percent</source>
        <translation>%1，%2：百分之 %3</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Compare Results</source>
        <translation>比较结果</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation>完整品牌定制选项</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>第 %1 题，共 54 题</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>侧翼人格是位于所得人格类型两侧之一的人格类型，它对一个人的性格有很大影响。</translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation>问题与回答</translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation>你的 Vudidorovov 类型是%1</translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation>你的侧翼是%1</translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation>Vudidorovov 类型：</translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>侧翼名称：</translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>侧翼描述：</translation>
    </message>
</context>
<context>
    <name>EnneagramComparison</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 号%2</translation>
    </message>
    <message>
        <source>Your type changed from %1 to %2.</source>
        <translation>你的类型从 %1 变为 %2。</translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation>你的类型仍是 %1；侧翼从%2变为%3。</translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation>没有任何变化：你的类型、侧翼和全部九项得分都与之前相同。</translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation>你的类型和侧翼都没有变；变化最大的是 %1 号类型的得分，从 %2% 变为 %3%。</translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation>%1：%2 号%3，侧翼为%4</translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation>两次结果的各类型得分</translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation>之前：%1</translation>
    </message>
    <message>
        <source>Later: %1</source>
        <translation>之后：%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 号%2</translation>
    </message>
</context>
<context>
    <name>EnneagramExplanation</name>
    <message>
        <source>type %1, %2</source>
        <translation>%1 号%2</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>half a point</source>
        <translation>半分</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>不得分</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation>为什么是 %1</translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation>它得分最高，6 分中得了 %1 分。其次是 %2，得 %3 分，落后 %4 分。</translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation>得分相同意味着你的回答并不更偏向其中某一个类型：把这几个类型的描述都读一读，可能比只读显示出来的那一个更有收获。</translation>
    </message>
    <message>
        <source>The wing</source>
        <translation>侧翼</translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation>侧翼是九型圆环上与你的类型相邻、得分较高的那一个类型。你的类型的两个相邻类型是 %1（%2 分）和 %3（%4 分）。</translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation>两者得分相同，没有哪一方更突出：侧翼在两者之间保持均衡。</translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation>%1 多得了 %2 分，所以它是侧翼。</translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation>你的九型人格结果是怎样得出的</translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation>54 道题分别计入九种类型之一，每种类型六道题。符合该类型的回答得 1 分，“也许”得半分，另一种回答不得分，所以每种类型的得分在 0 到 6 分之间。图表以占 6 分的比例显示每项得分。</translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation>你的九项得分</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation>%1 号%2：%3 分（满分 6 分，%4%）</translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation>%1 的六道题</translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation>你回答%1，符合这一类型：%2。</translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation>你回答%1：%2。</translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation>你回答%1；符合这一类型的是%2：%3。</translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation>你的九型人格结果是怎样得出的</translation>
    </message>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>它与另外 %n 个类型（%2）并列最高分，6 分中得了 %1 分。得分相同时，显示编号较大的类型，所以选的是它，而不是原本排在其后的 %3。</numerusform>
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
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation>Vell Enneagram Software 是一款出色而有意义的软件，帮助人们了解自己的人格类型、分析自己的天性。它会得出你较为突出的人格，从而在为人处世和职业上为你提供帮助。它帮助人们理解自己与他人的关系，从而让人与人之间的联系更加紧密。Vell Enneagram Software 采用九种不同的人格类型，并展示这些类型在愉快和有压力的情境中如何反应、如何行事。</translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>你需要回答 54 道题，才能确定你的人格类型。</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>立即开始测试</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation>第 %1 题，共 %2 题</translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation>%1 号%2；侧翼：%3</translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation>其中没有对 %1 道题各作一次回答（是、否或也许），共 %1 个回答</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation>其中的“%1”与其回答得出的不一致</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation>比较九型人格结果</translation>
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
        <translation>九型人格报告</translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation>保存你的九型人格结果……</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>RTF 富文本格式 | *.rtf </translation>
    </message>
    <message>
        <source>Vell Enneagram report</source>
        <translation>Vell Enneagram 报告</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
        <translation>九型人格测试结果</translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation>重新开始(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>这是怎样得出的(&amp;W)？</translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation>九型人格测试结果</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation>%1，百分之 %2</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation>这是怎样得出的？</translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation>结果是怎样得出的</translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation>保存说明</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>RTF 富文本格式 | *.rtf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1，第 %2 步，共 %3 步</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 上一步</translation>
    </message>
    <message>
        <source>View Result</source>
        <translation>查看结果</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>下一步 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation>页边距</translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation>页边距反映你的包容度和对尊重的渴望。它揭示你希望占据的位置，以及你目前所处的位置。</translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation>左边距宽</translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation>右边距宽</translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation>右边距由窄变宽</translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation>左边距由窄变宽</translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation>四周边距均匀</translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation>上边距宽</translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation>下边距宽</translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation>没有边距</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>倾斜度</translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation>字迹的倾斜度显示你的情感天性和性格，体现书写者内心世界与外部世界之间的联系。</translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation>适度左倾</translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation>极度左倾</translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation>适度右倾</translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation>极度右倾</translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation>倾斜不规则</translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation>字迹大小</translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation>字迹的大小反映你对自身重要性的投射，是衡量自尊的尺度。</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>不规则</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>行距</translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation>行距反映你的方向感、对秩序的重视以及对时间的看重。</translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation>行距均匀</translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation>行距宽</translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation>行距很宽</translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation>行距窄</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>行间交叠</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>词距</translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation>词与词之间的间距显示你与身边世界的联系有多紧密。</translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation>间距均匀</translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation>间距不均</translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation>间距小</translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation>间距大</translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation>间距很大</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>字母间距</translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation>字母之间的间距显示你在多大程度上依靠他人的合作，或依靠自己的直觉。</translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation>紧密</translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation>起笔</translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation>起笔显示你如何适应新的情况、如何判断周围的环境。</translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation>长而弯曲</translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation>僵直</translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation>长且低于基线</translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation>从右向左弯曲</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>没有起笔</translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation>收笔</translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation>收笔显示你对社会的态度和你真实的天性。</translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation>长、钝且向上</translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation>向上且渐细</translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation>高高扬起</translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation>低于基线</translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation>从右向左弯曲</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>延长</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>没有收笔</translation>
    </message>
    <message>
        <source>Stems</source>
        <translation>竖笔</translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation>重描</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>带环</translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation>起笔僵硬</translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation>竖笔高度</translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation>这反映你的理想主义。</translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation>竖笔正常</translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation>竖笔长</translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation>竖笔短</translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation>竖笔张开</translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation>横笔力度</translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation>这显示你的意志力。</translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation>力度正常</translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation>力度轻</translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation>力度重</translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation>起笔重，随后渐轻</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>横笔高度</translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation>这反映你要实现的目标。</translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation>横笔高于竖笔</translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation>横笔偏高</translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation>横笔居中</translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation>横笔偏低</translation>
    </message>
    <message>
        <source>None</source>
        <translation>没有横笔</translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation>横笔长度</translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation>这反映你的自控力。</translation>
    </message>
    <message>
        <source>Long </source>
        <translation>长</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>上扬</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>下垂</translation>
    </message>
    <message>
        <source>More to Left</source>
        <translation>偏左</translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation>偏右</translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation>i 点分析</translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation>i 点分析</translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation>这显示你的速度、想象的范围、抱负、智力和理想。</translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation>圆点，正好在竖笔上方</translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation>圆点，紧贴竖笔上方</translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation>圆点，远高于竖笔</translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation>很轻</translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation>点偏左</translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation>点偏右</translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation>画成小圈的点</translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation>模糊的点</translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation>没有点</translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation>小写字母“e”</translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation>小写字母 e</translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation>这显示你的修养、品味和胸襟。</translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation>窄环</translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation>宽环</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation>没有环</translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation>希腊式“ε”</translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation>小写字母“m”</translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation>小写字母 m</translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation>这显示你的沟通能力和责任心。</translation>
    </message>
    <message>
        <source>Uphill Humps</source>
        <translation>拱峰逐个升高</translation>
    </message>
    <message>
        <source>Down Humps</source>
        <translation>拱峰逐个降低</translation>
    </message>
    <message>
        <source>Even Humps</source>
        <translation>拱峰高度一致</translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation>拱峰圆润</translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation>拱峰尖锐</translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation>小写字母“o”</translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation>小写字母 o</translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation>这个字母显示你的开放、坦诚和健谈程度。</translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation>顶部封闭，没有环</translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation>顶部开口</translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation>内有一个环</translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation>小写字母“d”的竖笔</translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation>小写字母 d 的竖笔</translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation>这进一步说明你的健谈程度、创造力和自我约束。</translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation>比正常高</translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation>尖顶</translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation>竖笔分叉</translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation>小写字母“g”和“y”</translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation>小写字母 g 和 y</translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation>这显示你对性、金钱和物质的态度。</translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation>三角形环</translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation>圆满的环</translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation>长而封闭的环</translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation>下笔钝</translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation>下笔长</translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation>开口环</translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation>向左的弧</translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation>小而局促的环</translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation>宽而饱满的环</translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation>大写字母“I”</translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation>大写字母 I</translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation>这是你性格的自我形象，揭示一个人的自我和自我价值感。</translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation>一笔写成</translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation>底笔较长</translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation>顶笔较长</translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation>顶笔与底笔等长</translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation>向左倾斜</translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation>向右倾斜</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation>环饱满</translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation>环干瘪</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation>这显示你希望别人如何看待你，也显示你内在的自我与外在的自我是否一致。</translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation>签名清晰</translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation>签名难以辨认</translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation>签名比正文小</translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation>签名比正文大</translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation>签名下有横线</translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation>签名被圈起</translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation>签名被划掉</translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation>t 字横笔分析</translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation>t 字横笔分析</translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation>这显示你实现目标的意志力和决心，也显示你为克服一切障碍而对自己具有的控制力。</translation>
    </message>
    <message>
        <source>Choose one of the following options that suits your handwriting the most.</source>
        <translation>请从下列选项中选出最符合你笔迹的一项。</translation>
    </message>
    <message>
        <source>Choose one or more of the following options that suits your handwriting the most.</source>
        <translation>请从下列选项中选出最符合你笔迹的一项或多项。</translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation>两次结果中每一步的选择都相同。</translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation>不再选择：%1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>现在选择：%1</translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation>从 %1 到 %2</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>有哪些变化</translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation>你的笔迹报告是怎样得出的</translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation>在 21 个步骤中，你每一步都选出了与自己笔迹相像的图片。你选的每张图片都会按步骤顺序为报告带来一段固定的解读；此外不使用任何其他信息，你的姓名也不例外。</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>第 %1 步：%2</translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation>（第一个选项）</translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation>你的笔迹报告是怎样得出的</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>有 %n 步只选了第一张图片就作答，下文将其标为“第一个选项”。如果你选它只是为了进入下一步，那么它对应的解读几乎说明不了你的笔迹。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation>“%1”缺失、不是文本或过长</translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation>“sex”既不是 Male、Female，也不为空</translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation>其中没有全部 %1 个步骤的选择</translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation>第 %1 步没有从其选项中做出有效的选择</translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation>其中没有全部 %1 个步骤的解读</translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation>某一步的解读不是列表</translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation>某条解读不是文本</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>笔迹分析</translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation>比较笔迹分析结果</translation>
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
        <translation>RTF 富文本格式 | *.rtf </translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Vell Graphology 报告</translation>
    </message>
</context>
<context>
    <name>GraphologyResultPage</name>
    <message>
        <source>Vell Free Graphology Result</source>
        <translation>Vell Free Graphology 结果</translation>
    </message>
    <message>
        <source>Graphology result</source>
        <translation>笔迹分析结果</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>这是怎样得出的(&amp;W)？</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation>重新分析我的笔迹</translation>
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
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation>%1。点击这里，立即访问 %2。</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation>请至少选择一个选项</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>RTF 富文本格式 | *.rtf </translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Vell Graphology 报告</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation>留存这个结果</translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation>这个结果已留存</translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation>这个结果等待留存</translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation>这个结果未留存</translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation>这个结果已留存在这台电脑上。</translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation>一旦可以写入结果文件，这个结果就会被留存。</translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation>这个结果未留存，但这台电脑上会留存结果。</translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation>这个结果未留存。勾选此项，即可把它和以后的结果留存在这台电脑上。</translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation>从现在起不再留存任何结果。要删除这台电脑上目前已留存的结果（%1）吗？</translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation>你上次未完成的测试（%1）留存下来的内容与该测试不符，因此无法继续。这些内容已另存到 %2，测试将重新开始。</translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation>你上次没有完成这个测试。</translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation>从上次停下的地方继续（%1）</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>重新开始</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <extracomment>Title of the dialog that lists the languages the program can show its texts in.</extracomment>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Name a screen reader gives the list of languages in that dialog.</extracomment>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is Vell Forum&apos;s first comprehensive personality test. Knowing your personality helps you become a better person and perform better in life. These psychological tests should only be used as a guideline and not taken as the ultimate solution.</source>
        <translation>这是 Vell Forum 推出的第一套综合性格测试。了解自己的性格，能帮助你成为更好的人，在生活中表现得更好。这些心理测试只应作为参考，不应被当作最终的答案。</translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation>留存结果</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>笔迹分析</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>%1图标</translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation>欢迎使用 Vell Vevivizared Ovor Ideve</translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation>Vell Vevivizared Ovor Ideve 包括以下软件：</translation>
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
        <translation>点击你想要的程序开始测试。</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>为你的网站联合冠名这款软件，提升网站的用户忠诚度和访问量。把你网站的名称和链接放在这里。详情请见“帮助”。    点击这里了解联合冠名的更多信息。</translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>要退出并放弃你的回答吗？</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation>访问我们的网站</translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation>检查软件更新</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>关于本软件</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>检查软件更新(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation>我的结果(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation>关于这些测试(&amp;T)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Start a Test</source>
        <translation>开始测试(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>色彩(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Enneagram</source>
        <translation>九型人格(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Graphology</source>
        <translation>笔迹分析(&amp;G)</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <extracomment>Help menu: opens a list of the languages the program can show its texts in.</extracomment>
        <translation>切换界面语言(&amp;L)...</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>深绿色</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>橙红色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation>深红棕色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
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
        <translation>下一题(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一题(&amp;B)</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>请尽可能如实地回答每一道题。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>也许</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation>按 %1 或 %2 键</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; 上一题(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>下一题(&amp;N) &gt;&gt;</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Enter or Alt+N</source>
        <translation>Enter 或 Alt+N</translation>
    </message>
    <message>
        <source>All %1 answered — press Next to see your result</source>
        <translation>%1 道题已全部答完——点击“下一题”查看你的结果</translation>
    </message>
    <message>
        <source>Answer with %1, %2, %3 or %4, %5, %6</source>
        <translation>可按 %1、%2、%3 或 %4、%5、%6 键作答</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>这是一个文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>这是一个命名管道，不是普通文件。</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>这是一个设备，不是普通文件。</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>这是一个套接字，不是普通文件。</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>无法读取。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation>本报告由 %1 生成</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation>无法打印报告，因为没有设置默认打印机。</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation>无法在 %1 上打印报告。

%2</translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation>无法打印报告，因为打印服务器 %1 停止了响应。</translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation>现在无法打印报告，因为另一份报告还在打印中。</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <translation>已发送到打印机 %1</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>无法将报告保存为
%1

%2</translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation>打印服务器拒绝了这项打印任务。</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>打印机报告了一个错误。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>这是一个文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>这是一个命名管道，不是普通文件。</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>这是一个设备，不是普通文件。</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>这是一个套接字，不是普通文件。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Show as kept</source>
        <extracomment>A check box on a reopened report: on, the report reads word for word as it was when the result was kept; off, it is written anew from the kept answers in the language the program speaks now.</extracomment>
        <translation>按留存时原样显示</translation>
    </message>
    <message>
        <source>Report language</source>
        <extracomment>The list on a report window that writes the report in another language, whatever the program speaks.</extracomment>
        <translation>报告语言</translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation>“%1”不是本程序的测试</translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation>第 %1 个结果（共 %2 个；%3，完成于 %4）被拒绝：%5。</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your personality and circumstances. This test is an accurate personality self-analysis tool. It makes you aware of your situations in life so that you can choose to take the right remedial measures.</source>
        <translation>感谢你参加 Vell Free Color Test！这里显示的结果能让你更多地了解自己的性格和处境。这个测试是一个准确的性格自我分析工具，它让你看清自己在生活中的处境，从而选择采取恰当的改善措施。</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation>查看综合报告(&amp;V)</translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation>上一页(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一页(&amp;N)</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>这是怎样得出的(&amp;W)？</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>上一部分</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>下一部分</translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation>色彩测试结果</translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation>综合报告：</translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation>你期望的目标</translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation>1. 你期望的目标——这一部分讲的是你真正希望怎样看待自己目前的处境，是你希望在其中生活和工作的理想环境。</translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation>你期望的目标：</translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation>你目前的处境</translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. 你目前的处境——这一部分讲的是你此刻实际所处的状况，无论你喜欢与否。</translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation>你目前的处境：</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation>你受压抑的特质</translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation>3. 你受压抑的特质——这一部分概述你为了适应目前的处境，正在以哪些方式有意识地压抑自己的天性。</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation>你受压抑的特质：</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation>你排斥的特质</translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation>4. 你排斥的特质——这一部分概述在目前的环境中，由于你不得不强行压抑自己天然的愿望，内心所产生的消极感受。</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation>你排斥的特质：</translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation>你真正的问题</translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation>5. 你真正的问题——这是最后一部分，概述你生活中出现的根本或核心问题，你自己可能意识到了，也可能没有。建议你采取适当的改善措施，与目前的状况达成和谐的平衡。</translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation>你真正的问题：</translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. 你目前的处境——这一部分讲的是你此刻实际所处的状况，无论你喜欢与否。</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>你的结果无法留存在 %1 中：%2 它保持原样；在它被移走之前，不会留存任何结果。</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>你的结果无法留存在 %1 中：旁边的 %2 占用了所需的位置。%3 它保持原样；在它被移走之前，不会留存任何结果。</translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message>
        <source>Creating</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation>%1 中留存的结果已损坏，且无法移到一旁；不会留存任何结果。</translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation>%1 中存放的不是你留存的结果，而是另一个程序的数据库。它已原样移到一旁，改名为 %2；从现在起，你的结果留存在一个新文件中。</translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation>%1 中留存的结果已损坏。该文件已移到一旁，改名为 %2；从现在起，你的结果留存在一个新文件中。</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation>这是另一个程序的数据库。</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation>%1 中留存的结果是由本程序的较新版本写入的。这些结果会显示出来，但不会被更改，也不会再向其中留存新的结果。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation>处理 %2 中留存的结果时失败（%1）：%3。之前留存的内容保持不变。</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation>%1 中留存的结果是由本程序的较新版本写入的；其中的内容不会被更改。</translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation>留存结果</translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation>导入结果</translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation>删除结果</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation>留存未完成的测试</translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation>删除未完成的测试</translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation>另存未完成的测试</translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation>嵌套层级过深</translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation>其中有文本超过 %1 个字符</translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation>其中有列表过长</translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation>条目过多</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>其中有名称过长</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>“%1”缺失或不是文本</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>“%1”缺失或不是对象</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>“%1”超过 %2 个字符</translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation>“headline”超过 %1 个字符</translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation>“report”超过 %1 个字符</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation>“%1”超出范围：%2</translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation>“test”为空</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation>“%1”不是 UTC 日期和时间（ISO 8601）</translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation>有一个时间不是 ISO 8601 日期和时间</translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation>这不是 JSON 文件（第 %2 字节处：%1）。</translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation>这不是本程序导出结果的文件。</translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation>它的格式版本缺失或不是整数。</translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation>它是由本程序的较新版本以格式版本 %1 写入的；当前版本只能读取格式版本 %2。</translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation>其中没有结果列表。</translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation>第 %1 个结果（共 %2 个）无法读取：%3。</translation>
    </message>
    <message>
        <source>&quot;language&quot; is not one of the program&apos;s languages</source>
        <translation>“language”不是本程序支持的语言</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Exported results (*.json)</source>
        <translation>导出的结果 (*.json)</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>我的结果</translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation>把我的结果留存在这台电脑上(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation>显示以下测试的结果</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>全部测试</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>已留存的结果</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>比较(&amp;M)</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>这是怎样得出的(&amp;W)？</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>全部删除(&amp;A)</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>导出所选(&amp;E)...</translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation>全部导出(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>已留存 %n 个结果</numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation>本程序的这个版本无法显示测试“%1”的结果。</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>要从这台电脑上删除所选的 %n 个结果吗？删除后无法恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation>要删除这台电脑上留存的所有结果以及未完成的测试吗？删除后无法恢复。</translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation>之前有一些已损坏或不属于本程序的结果文件的副本被移到了一旁，它们仍在这台电脑上：
%1
要把它们也删除吗？删除后无法恢复。</translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation>其中有些无法删除：
%1</translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation>没有可导出的结果。</translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation>导出你的结果</translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation>无法将你的结果导出到 %1：%2</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>导入结果</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation>它大于 %1 MB，超过了任何导出结果文件的大小。</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation>%1 未导入，其中的内容都没有留存。%2</translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>已从 %1 导入 %n 个新结果；其余的结果之前已经留存。</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare the two selected results</source>
        <translation>比较所选的两个结果</translation>
    </message>
    <message>
        <source>Select two results of the same test to compare</source>
        <translation>选择同一测试的两个结果即可比较</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
文件夹不存在。
请检查路径后重试。</translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation>%1
此文件为只读。
请换一个文件名重试。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>程序已在运行</translation>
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
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation>请填写以下信息，以获得你的笔迹分析。标有 * 的项目为必填项。</translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation>* 名：</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation>* 姓：</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation>分析我的笔迹</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>请输入你的名</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>请输入你的姓</translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation>无法读取笔迹解读，因此测试无法开始。

%1</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>要退出并放弃你的回答吗？</translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation>要重新开始并放弃这个结果吗？</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>这个软件可能有可用的更新。<byte value="xd"/>要检查更新吗？</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation>Vell Forum——最受欢迎的在线性格讨论论坛</translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation>%1。立即访问 %2</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>点击这里，立即访问 %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>点击这里了解详情。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业良机。开创你自己的网上生意，在线赚钱。为你的网站定制这款软件的完整品牌版本。</translation>
    </message>
</context>
</TS>
