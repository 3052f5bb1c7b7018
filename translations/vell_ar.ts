<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation>Vell Vevivizared Ovor Ideve مجموعة اختبارات شخصية متكاملة، تضمّ اختبار الألوان واختبار تحليل الخط واختبار الإنياغرام، لتساعد الإنسان على معرفة المزيد عن شخصيته.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>انقر هنا لزيارة %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>AboutTests</name>
    <message>
        <source>A prompt for self-reflection, not a diagnosis or a way to judge anyone; nothing you enter leaves this computer. &lt;a href=&quot;#about&quot;&gt;About these tests&lt;/a&gt;</source>
        <translation>دعوة إلى التأمّل في الذات، لا تشخيص ولا وسيلة للحكم على أحد؛ ولا يغادر شيء مما تُدخله هذا الحاسوب. &lt;a href=&quot;#about&quot;&gt;عن هذه الاختبارات&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation>عن هذه الاختبارات</translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation>عن هذه الاختبارات</translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation>لم يتغيّر أيّ مفتاح زوج: النتيجتان متطابقتان.</translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation>مفاتيح الأزواج التي تغيّرت:</translation>
    </message>
    <message>
        <source>first choice</source>
        <translation>الاختيار الأول</translation>
    </message>
    <message>
        <source>second choice</source>
        <translation>الاختيار الثاني</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: تحوّل %2 إلى %3</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>من قبل:</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>الآن:</translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation>%1، الاختيار الأول</translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation>%1، الاختيار الثاني</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>ما الذي تغيّر</translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation>ترتيبك الأول</translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation>ترتيبك الثاني</translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation>كيف استُخلصت نتيجة اختبار الألوان</translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation>رتّبت الألوان الثمانية مرتين، من أحبّها إليك إلى أقلّها حبًّا، مع انتظار دقيقة بين المرتين. ينظر كل قسم من نتيجتك إلى مرتبتين في كل ترتيب: اللونان الواقعان فيهما يحدّدان نصّ القسم، نصًّا واحدًا من كل ترتيب.</translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation>ترتيباك</translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation>المرتبة %1:</translation>
    </message>
    <message>
        <source>first</source>
        <translation>الأول</translation>
    </message>
    <message>
        <source>second</source>
        <translation>الثاني</translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation>من أين يأتي كل قسم</translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation>المرتبتان %1 و%2 من %3: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> و</translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation>إلى أي حدّ ابتعد ترتيبك الثاني عن الأول</translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation>الترتيبان متطابقان: بقي كل لون في مرتبته، فيعرض كل قسم النصّ نفسه مرتين. الانتظار موجود كي يأتي الترتيب الثاني جديدًا لا من الذاكرة؛ وقد يعني تطابق الترتيبين أن ميلك مستقرّ، أو أنك تذكّرت الترتيب الأول.</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>لم يتغيّر مكان أيّ لون بين الترتيبين (%n). الانتظار موجود كي يأتي الترتيب الثاني جديدًا لا من الذاكرة؛ وكلما ابتعدت الألوان عن أماكنها، ازداد احتمال أن يختلف نصّا القسم الواحد.</numerusform>
            <numerusform>غيّر لون واحد مكانه بين الترتيبين. الانتظار موجود كي يأتي الترتيب الثاني جديدًا لا من الذاكرة؛ وكلما ابتعدت الألوان عن أماكنها، ازداد احتمال أن يختلف نصّا القسم الواحد.</numerusform>
            <numerusform>غيّر لونان مكانيهما بين الترتيبين. الانتظار موجود كي يأتي الترتيب الثاني جديدًا لا من الذاكرة؛ وكلما ابتعدت الألوان عن أماكنها، ازداد احتمال أن يختلف نصّا القسم الواحد.</numerusform>
            <numerusform>غيّرت %n ألوان أماكنها بين الترتيبين. الانتظار موجود كي يأتي الترتيب الثاني جديدًا لا من الذاكرة؛ وكلما ابتعدت الألوان عن أماكنها، ازداد احتمال أن يختلف نصّا القسم الواحد.</numerusform>
            <numerusform>غيّر %n لونًا أماكنها بين الترتيبين. الانتظار موجود كي يأتي الترتيب الثاني جديدًا لا من الذاكرة؛ وكلما ابتعدت الألوان عن أماكنها، ازداد احتمال أن يختلف نصّا القسم الواحد.</numerusform>
            <numerusform>غيّر %n لون أماكنها بين الترتيبين. الانتظار موجود كي يأتي الترتيب الثاني جديدًا لا من الذاكرة؛ وكلما ابتعدت الألوان عن أماكنها، ازداد احتمال أن يختلف نصّا القسم الواحد.</numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation>: بقي في المرتبة %1</translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: هبط من المرتبة %1 إلى المرتبة %2 (%n مرتبة)</numerusform>
            <numerusform>: هبط من المرتبة %1 إلى المرتبة %2 (مرتبة واحدة)</numerusform>
            <numerusform>: هبط من المرتبة %1 إلى المرتبة %2 (مرتبتان)</numerusform>
            <numerusform>: هبط من المرتبة %1 إلى المرتبة %2 (%n مراتب)</numerusform>
            <numerusform>: هبط من المرتبة %1 إلى المرتبة %2 (%n مرتبة)</numerusform>
            <numerusform>: هبط من المرتبة %1 إلى المرتبة %2 (%n مرتبة)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: صعد من المرتبة %1 إلى المرتبة %2 (%n مرتبة)</numerusform>
            <numerusform>: صعد من المرتبة %1 إلى المرتبة %2 (مرتبة واحدة)</numerusform>
            <numerusform>: صعد من المرتبة %1 إلى المرتبة %2 (مرتبتان)</numerusform>
            <numerusform>: صعد من المرتبة %1 إلى المرتبة %2 (%n مراتب)</numerusform>
            <numerusform>: صعد من المرتبة %1 إلى المرتبة %2 (%n مرتبة)</numerusform>
            <numerusform>: صعد من المرتبة %1 إلى المرتبة %2 (%n مرتبة)</numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation>كيف استُخلصت نتيجة اختبار الألوان</translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation>اللون المفضّل %1، والمرفوض %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation>«%1» ليس ترتيبًا للألوان الـ%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation>يحوي «%1» قيمة ليست من الألوان الثمانية، أو قيمة مكرّرة</translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation>مفاتيح أزواجها ليست التي يعطيها ترتيباها</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>اختبار الألوان</translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation>مقارنة نتائج اختبار الألوان</translation>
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
        <translation>تقرير اختبار الألوان</translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation>حفظ نتيجة اختبار الألوان</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>نص منسّق RTF | *.rtf</translation>
    </message>
    <message>
        <source>Vell Color Test report</source>
        <translation>تقرير Vell Color Test</translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation>أعد الآن اختبار الألوان. نطلب منك الانتظار 60 ثانية قبل أن تعيد الاختبار كي لا تتذكّر تسلسل اختياراتك السابق. وهذا مهمّ جدًا لتطمئن إلى دقة التحليل.</translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation>بعد انتظار 60 ثانية، اختر الألوان مرة أخرى دون أن تحاول تذكّر اختياراتك السابقة. اختر من جديد، من أحبّ الألوان إليك إلى أقلّها تفضيلًا عندك.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation>انقر «عرض النتيجة» لترى نتائج اختبار الألوان.</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. انقر هنا لزيارة %2 الآن</translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation>يساعدك برنامج Vell Free Color Test على فهم شخصيتك وظروفك. لا توجد في هذا الاختبار إجابات صحيحة وأخرى خاطئة. وستتغيّر نتائج الاختبار مع تغيّر شخصيتك بمرور الوقت. </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation>ابدأ اختبار الألوان من جديد</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation>اختر الألوان أدناه واحدًا تلو الآخر. اختر الألوان التي تحبّها أكثر دون أن تربطها بالملابس أو الستائر أو السيارات أو غيرها من الأشياء. </translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation>اختر اللون بالنقر عليه.</translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation>لون للترتيب</translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation>متابعة اختبار الألوان بعد</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation>اكتمل الترتيبان</translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation>الانتظار قبل الترتيب الثاني</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>عرض النتيجة</translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation>الترتيب الثاني</translation>
    </message>
    <message>
        <source>%1 or %2 picks this color; %3 and %4 move to the next</source>
        <translation>اضغط %1 أو %2 لاختيار هذا اللون، و%3 أو %4 للانتقال إلى لون آخر</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The seconds left before the second ranking, shown after &quot;Continue Color Quiz in&quot;</extracomment>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتين</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComparisonBar</name>
    <message>
        <source>%1, %2: %3 percent</source>
        <translation>%1، %2: %3 بالمئة</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1٪</translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>Compare Results</source>
        <translation>مقارنة النتائج</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation>خيارات العلامة التجارية الكاملة</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>السؤال رقم %1 من 54</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>الشخصية الجناح هي نمط الشخصية الواقع على أحد جانبي الشخصية المستخلصة، ويؤثّر تأثيرًا كبيرًا في شخصية صاحبها.</translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation>الأسئلة والأجوبة</translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation>نمطك بحسب Vudidorovov هو %1</translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation>جناحك هو %1</translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation>نمط Vudidorovov: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>اسم الجناح: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>وصف الجناح: </translation>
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
        <translation>تغيّر نمطك من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation>بقي نمطك %1؛ وتغيّر جناحه من %2 إلى %3.</translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation>لم يتغيّر شيء: نمطك وجناحه ودرجاتك التسع كلها كما كانت.</translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation>بقي نمطك وجناحه كما هما؛ وكانت درجة النمط %1 الأكثر تغيّرًا، من %2% إلى %3%.</translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation>%1: النمط %2 (%3)، الجناح %4</translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation>درجات النتيجتين، نمطًا نمطًا</translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation>السابقة: %1</translation>
    </message>
    <message>
        <source>Later: %1</source>
        <translation>اللاحقة: %1</translation>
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
        <translation>النمط %1، %2</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>نقطة واحدة</translation>
    </message>
    <message>
        <source>half a point</source>
        <translation>نصف نقطة</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>لا نقاط</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation>لماذا %1</translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation>حصل على أعلى درجة، %1 من 6. وجاء بعده %2، بدرجة %3، بفارق %4 نقطة.</translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation>التعادل يعني أن أجوبتك لا تميل إلى أحد هذه الأنماط أكثر من غيره: قد تخبرك قراءة أوصافها كلها بأكثر مما يخبرك به النمط المعروض وحده.</translation>
    </message>
    <message>
        <source>The wing</source>
        <translation>الجناح</translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation>الجناح هو أعلى جارَي نمطك درجةً على دائرة الأنماط التسعة. جارا نمطك هما %1، بدرجة %2، و%3، بدرجة %4.</translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation>حصلا على الدرجة نفسها، فلا يميل أحدهما أكثر من الآخر: الجناح متوازن بينهما.</translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation>تقدّم %1، بفارق %2، فهو الجناح.</translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation>كيف استُخلصت نتيجة اختبار الإنياغرام</translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation>يُحتسب كل سؤال من الأسئلة الـ54 لواحد من الأنماط التسعة، ستة أسئلة لكل نمط. الجواب الذي يوافق النمط يضيف نقطة، و«ربما» تضيف نصف نقطة، والجواب الآخر لا يضيف شيئًا، فتتراوح درجة كل نمط بين 0 و6. ويعرض المخطّط كل درجة نسبةً من 6.</translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation>درجاتك التسع</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation>النمط %1، %2: %3 من 6 (%4%)</translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation>الأسئلة الستة التي تخصّ %1</translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation>كان جوابك %1، وهو يوافق هذا النمط: %2.</translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation>كان جوابك %1: %2.</translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation>كان جوابك %1؛ والجواب الموافق لهذا النمط %2: %3.</translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation>كيف استُخلصت نتيجة اختبار الإنياغرام</translation>
    </message>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>يتقاسم أعلى درجة، %1 من 6، مع %n من الأنماط الأخرى (%2). وعند تعادل الدرجات يُعرض النمط ذو الرقم الأعلى، ولذلك قُدِّم على %3، الذي كان سيليه في الترتيب لولا ذلك.</numerusform>
            <numerusform>يتقاسم أعلى درجة، %1 من 6، مع نمط آخر (%2). وعند تعادل الدرجات يُعرض النمط ذو الرقم الأعلى، ولذلك قُدِّم على %3، الذي كان سيليه في الترتيب لولا ذلك.</numerusform>
            <numerusform>يتقاسم أعلى درجة، %1 من 6، مع نمطين آخرين (%2). وعند تعادل الدرجات يُعرض النمط ذو الرقم الأعلى، ولذلك قُدِّم على %3، الذي كان سيليه في الترتيب لولا ذلك.</numerusform>
            <numerusform>يتقاسم أعلى درجة، %1 من 6، مع %n أنماط أخرى (%2). وعند تعادل الدرجات يُعرض النمط ذو الرقم الأعلى، ولذلك قُدِّم على %3، الذي كان سيليه في الترتيب لولا ذلك.</numerusform>
            <numerusform>يتقاسم أعلى درجة، %1 من 6، مع %n نمطًا آخر (%2). وعند تعادل الدرجات يُعرض النمط ذو الرقم الأعلى، ولذلك قُدِّم على %3، الذي كان سيليه في الترتيب لولا ذلك.</numerusform>
            <numerusform>يتقاسم أعلى درجة، %1 من 6، مع %n نمط آخر (%2). وعند تعادل الدرجات يُعرض النمط ذو الرقم الأعلى، ولذلك قُدِّم على %3، الذي كان سيليه في الترتيب لولا ذلك.</numerusform>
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
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation>برنامج Vell Enneagram Software برنامج رائع وغنيّ بالمعنى، يساعد الناس على فهم نمط شخصيتهم وتحليل طباعهم. يستخلص شخصيتك الغالبة فيعينك في تعاملاتك وفي مهنتك. ويساعد الناس على فهم علاقاتهم بالآخرين فتتوثّق الروابط بينهم. يعتمد Vell Enneagram Software أنماط الشخصية التسعة المتمايزة، ويبيّن كيف تتفاعل هذه الأنماط وتتصرّف في المواقف السعيدة والمواقف العصيبة.</translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>هناك 54 سؤالًا ينبغي الإجابة عنها للتعرّف إلى نمط شخصيتك.</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>اختبر نفسك الآن</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation>السؤال %1 من %2</translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation>النمط %1، %2؛ الجناح: %3</translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation>لا تحوي %1 جوابًا (نعم أو لا أو ربما) عن الأسئلة الـ%1، لكل سؤال مرة واحدة</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation>قيمة «%1» فيها ليست ما تعطيه أجوبتها</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>اختبار الإنياغرام</translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation>مقارنة نتائج اختبار الإنياغرام</translation>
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
        <translation>تقرير الإنياغرام</translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation>حفظ نتيجة اختبار الإنياغرام ....</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>نص منسّق RTF | *.rtf </translation>
    </message>
    <message>
        <source>Vell Enneagram report</source>
        <translation>تقرير Vell Enneagram</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1٪</translation>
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
        <translation>نتيجة اختبار الإنياغرام</translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation>ا&amp;بدأ من جديد</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>كيف استُ&amp;خلصت هذه النتيجة؟</translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation>نتيجة اختبار الإنياغرام</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation>%1، %2 بالمئة</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation>كيف استُخلصت هذه النتيجة؟</translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation>كيف استُخلصت النتيجة</translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation>حفظ الشرح</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>نص منسّق RTF | *.rtf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1، الخطوة %2 من %3</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; رجوع</translation>
    </message>
    <message>
        <source>View Result</source>
        <translation>عرض النتيجة</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation>تدلّ الهوامش على مدى تسامحك وعلى رغبتك في التقدير. وتكشف المكانة التي تطمح إلى أن تشغلها والمكانة التي تشغلها الآن.</translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation>هامش أيسر عريض</translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation>هامش أيمن عريض</translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation>هامش أيمن يتّسع نزولًا</translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation>هامش أيسر يتّسع نزولًا</translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation>هوامش متساوية من كل الجهات</translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation>هامش علوي عريض</translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation>هامش سفلي عريض</translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation>بلا هوامش</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>الميل</translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation>يكشف ميل كتابتك عن طبيعتك العاطفية وشخصيتك، ويبيّن الصلة بين عالم الكاتب الداخلي وعالمه الخارجي.</translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation>كتابة عمودية</translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation>ميل معتدل إلى اليسار</translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation>ميل شديد إلى اليسار</translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation>ميل معتدل إلى اليمين</translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation>ميل شديد إلى اليمين</translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation>ميل غير منتظم</translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation>حجم الكتابة</translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation>يدلّ حجم كتابتك على الصورة التي تعرضها لأهميتك الذاتية، وهو مقياس لتقديرك لذاتك.</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>طويلة</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغيرة</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>ضيّقة</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>عريضة</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>غير منتظمة</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>التباعد بين الأسطر</translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation>التباعد بين الأسطر انعكاس لإحساسك بالاتجاه، وعنايتك بالنظام، وتقديرك للوقت.</translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation>تباعد منتظم</translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation>تباعد واسع</translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation>تباعد واسع جدًا</translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation>تباعد ضيّق</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>أسطر متداخلة</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>التباعد بين الكلمات</translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation>تبيّن المسافات بين الكلمات مدى صلتك بعالمك القريب.</translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation>مسافات منتظمة</translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation>مسافات غير منتظمة</translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation>مسافات صغيرة</translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation>مسافات كبيرة</translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation>مسافات كبيرة جدًا</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>التباعد بين الحروف</translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation>تبيّن المسافات بين الحروف مدى اعتمادك على تعاون الآخرين أو على حدسك الخاص.</translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation>حروف متقاربة</translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation>حروف متباعدة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation>جرّة البداية</translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation>تبيّن جرّات البداية كيف تتكيّف مع المواقف الجديدة وكيف تقدّر ما حولك.</translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation>طويلة منحنية</translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation>متصلّبة </translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation>طويلة تنزل تحت السطر</translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation>منحنية من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>غائبة</translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation>جرّة النهاية</translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation>تبيّن جرّات النهاية موقفك من المجتمع وطبيعتك الحقيقية.</translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation>طويلة غليظة الطرف صاعدة</translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation>صاعدة مستدقّة</translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation>تبلغ عاليًا</translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation>تحت السطر</translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation>منحنية من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>ممتدّة</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>مفقودة</translation>
    </message>
    <message>
        <source>Stems</source>
        <translation>ساق الحرف t</translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation>ساق معادة</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>ساق بعروة</translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation>جرّة بداية متصلّبة</translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation>ارتفاع الساق</translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation>يعكس هذا نزعتك المثالية.</translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation>ساق عادية</translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation>ساق طويلة</translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation>ساق قصيرة</translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation>ساق منفرجة</translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation>ضغط العارضة</translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation>يبيّن هذا قوة إرادتك.</translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation>ضغط عادي</translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation>ضغط خفيف</translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation>ضغط شديد</translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation>تبدأ بضغط شديد ثم تستدقّ</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>ارتفاع العارضة</translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation>يدلّ هذا على الأهداف التي تسعى إلى بلوغها.</translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation>العارضة فوق الساق</translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation>عارضة عالية</translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation>عارضة متوسّطة</translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation>عارضة منخفضة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا عارضة</translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation>طول العارضة</translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation>يدلّ هذا على ضبط النفس.</translation>
    </message>
    <message>
        <source>Long </source>
        <translation>طويلة </translation>
    </message>
    <message>
        <source>Short</source>
        <translation>قصيرة</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>صاعدة</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>هابطة</translation>
    </message>
    <message>
        <source>More to Left</source>
        <translation>تمتدّ يسارًا أكثر</translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation>تمتدّ يمينًا أكثر</translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation>نقطة الحرف i</translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation>نقطة الحرف i</translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation>يبيّن هذا سرعتك، ومدى خيالك، وتطلّعاتك، وفكرك، ومُثُلك.</translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation>مستديرة فوق الساق مباشرة</translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation>مستديرة قريبًا فوق الساق</translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation>مستديرة عاليًا فوق الساق</translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation>خفيفة جدًا</translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation>نقطة إلى اليسار</translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation>نقطة إلى اليمين</translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation>نقطة دائرية</translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation>نقطة ملطّخة</translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation>بلا نقطة</translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation>الحرف «e» الصغير</translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation>الحرف e الصغير</translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation>يبيّن هذا ثقافتك وأذواقك وسعة أفقك.</translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation>عروة ضيّقة</translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation>عروة عريضة</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation>بلا عروة</translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation>e يونانية «ε»</translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation>الحرف «m» الصغير</translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation>الحرف m الصغير</translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation>يبيّن هذا مهاراتك في التواصل وحسّك بالمسؤولية.</translation>
    </message>
    <message>
        <source>Uphill Humps</source>
        <translation>أقواس صاعدة</translation>
    </message>
    <message>
        <source>Down Humps</source>
        <translation>أقواس هابطة</translation>
    </message>
    <message>
        <source>Even Humps</source>
        <translation>أقواس متساوية</translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation>أقواس مستديرة</translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation>أقواس حادّة</translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation>الحرف «o» الصغير</translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation>الحرف o الصغير</translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation>يبيّن هذا الحرف انفتاحك وصدقك وميلك إلى الكلام.</translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation>مغلق من أعلى بلا عُرى</translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation>مفتوح من أعلى</translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation>عروة داخلية واحدة</translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation>ساق الحرف «d» الصغير</translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation>ساق الحرف d الصغير</translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation>يخبرك هذا بالمزيد عن ميلك إلى الكلام، وإبداعك، وسلوكك الشخصي.</translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation>أعلى من المعتاد</translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation>مدبّبة</translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation>ساق مشقوقة</translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation>الحرفان «g» و«y» الصغيران</translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation>الحرفان g وy الصغيران</translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation>يبيّن هذا موقفك من الجنس والمال والنزعة المادية.</translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation>عروة مثلّثة</translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation>عروة مستديرة ممتلئة</translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation>عروة طويلة مغلقة</translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation>جرّة نازلة غليظة الطرف</translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation>جرّة نازلة طويلة</translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation>عروة مفتوحة</translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation>قوس إلى اليسار</translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation>عروة صغيرة منضغطة</translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation>عروة عريضة ممتلئة</translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation>الحرف «I» الكبير</translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation>الحرف I الكبير</translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation>هذه صورة ذاتية لشخصيتك، تكشف عن الأنا لدى صاحبها وعن تقديره لذاته.</translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation>جرّة واحدة</translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation>الجرّة السفلية أطول</translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation>الجرّة العلوية أطول</translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation>الجرّتان العلوية والسفلية متساويتان</translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation>مائل إلى اليسار</translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation>مائل إلى اليمين</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation>عروة منتفخة</translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation>عروة ضامرة</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>التوقيع</translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation>يبيّن هذا كيف تريد أن يراك الآخرون، ويكشف إن كانت ذاتك الداخلية وذاتك الظاهرة متطابقتين أم لا.</translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation>توقيع واضح</translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation>توقيع غير مقروء</translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation>التوقيع أصغر من الكتابة</translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation>التوقيع أكبر من الكتابة</translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation>توقيع تحته خط</translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation>توقيع محاط بدائرة</translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation>توقيع مشطوب</translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation>عارضة الحرف t</translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation>عارضة الحرف t</translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation>يبيّن هذا قوة إرادتك وعزمك على بلوغ هدفك، كما يبيّن ما تملكه من سيطرة على نفسك لتتغلّب على كل العقبات.</translation>
    </message>
    <message>
        <source>Choose one of the following options that suits your handwriting the most.</source>
        <translation>اختر من الخيارات التالية الخيار الذي يناسب خطّك أكثر من غيره.</translation>
    </message>
    <message>
        <source>Choose one or more of the following options that suits your handwriting the most.</source>
        <translation>اختر من الخيارات التالية ما يناسب خطّك أكثر من غيره، خيارًا واحدًا أو أكثر.</translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation>لكل خطوة الاختيارات نفسها في النتيجتين.</translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation>لم يعد مختارًا: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>الآن: %1</translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>ما الذي تغيّر</translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation>كيف استُخلص تقرير خطّك</translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation>في كل خطوة من الخطوات الـ21 اخترت الصور التي تشبه خطّك. كل صورة اخترتها تُدخل إلى التقرير تفسيرًا ثابتًا واحدًا، بترتيب الخطوات؛ ولا يُستعمل شيء غير ذلك، ولا اسمك أيضًا.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>الخطوة %1: %2</translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation>(الخيار الأول)</translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation>كيف استُخلص تقرير خطّك</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>أجبت عن %n خطوة بالصورة الأولى وحدها؛ وهي معلَّمة أدناه بـ«الخيار الأول». إن كنت اخترت تلك الصورة لمجرد المتابعة، فتفسيرها لا يدلّ كثيرًا على خطّك.</numerusform>
            <numerusform>أجبت عن خطوة واحدة بصورتها الأولى وحدها؛ وهي معلَّمة أدناه بـ«الخيار الأول». إن كنت اخترت تلك الصورة لمجرد المتابعة، فتفسيرها لا يدلّ كثيرًا على خطّك.</numerusform>
            <numerusform>أجبت عن خطوتين بصورتهما الأولى وحدها؛ وهما معلَّمتان أدناه بـ«الخيار الأول». إن كنت اخترت تلك الصورة لمجرد المتابعة، فتفسيرها لا يدلّ كثيرًا على خطّك.</numerusform>
            <numerusform>أجبت عن %n خطوات بصورها الأولى وحدها؛ وهي معلَّمة أدناه بـ«الخيار الأول». إن كنت اخترت تلك الصورة لمجرد المتابعة، فتفسيرها لا يدلّ كثيرًا على خطّك.</numerusform>
            <numerusform>أجبت عن %n خطوة بصورها الأولى وحدها؛ وهي معلَّمة أدناه بـ«الخيار الأول». إن كنت اخترت تلك الصورة لمجرد المتابعة، فتفسيرها لا يدلّ كثيرًا على خطّك.</numerusform>
            <numerusform>أجبت عن %n خطوة بصورها الأولى وحدها؛ وهي معلَّمة أدناه بـ«الخيار الأول». إن كنت اخترت تلك الصورة لمجرد المتابعة، فتفسيرها لا يدلّ كثيرًا على خطّك.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation>«%1» مفقود، أو ليس نصًّا، أو أطول مما ينبغي</translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation>قيمة «sex» ليست Male ولا Female ولا فارغة</translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation>لا تحوي اختيارات الخطوات الـ%1 كلها</translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation>الخطوة %1 لا تحوي اختيارًا صالحًا من خياراتها</translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation>لا تحوي تفسيرات الخطوات الـ%1 كلها</translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation>تفسيرات إحدى الخطوات ليست قائمة</translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation>أحد التفسيرات ليس نصًّا</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>تحليل الخط</translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation>مقارنة نتائج تحليل الخط</translation>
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
        <translation>نص منسّق RTF | *.rtf </translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>تقرير Vell Graphology</translation>
    </message>
</context>
<context>
    <name>GraphologyResultPage</name>
    <message>
        <source>Vell Free Graphology Result</source>
        <translation>Vell Free Graphology Result</translation>
    </message>
    <message>
        <source>Graphology result</source>
        <translation>نتيجة تحليل الخط</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>كيف استُ&amp;خلصت هذه النتيجة؟</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation>حلّل خطّي مرة أخرى</translation>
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
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation>%1. انقر هنا لزيارة %2 الآن.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>الخطوة %1 من %2</translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation>اختر خيارًا أو أكثر</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>نص منسّق RTF | *.rtf </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>تقرير Vell Graphology</translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation>احتفظ بهذه النتيجة</translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation>هذه النتيجة مُحتفَظ بها</translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation>هذه النتيجة بانتظار الاحتفاظ بها</translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation>لا يُحتفَظ بهذه النتيجة</translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation>هذه النتيجة مُحتفَظ بها على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation>سيُحتفَظ بهذه النتيجة ما إن تصبح الكتابة في ملف النتائج ممكنة.</translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation>لا يُحتفَظ بهذه النتيجة، مع أن النتائج يُحتفَظ بها على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation>لا يُحتفَظ بهذه النتيجة. حدّد هذا الخيار للاحتفاظ بها، وبالنتائج القادمة، على هذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation>من الآن فصاعدًا لن يُحتفَظ بأيّ نتيجة. هل تحذف النتائج المحتفَظ بها حتى الآن على هذا الحاسوب (%1)؟</translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation>ما احتُفظ به من %1 غير المكتمل لا يلائم الاختبار، فلا يمكن متابعته. وقد وُضع جانبًا في %2، ويبدأ الاختبار من جديد.</translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation>تركت هذا الاختبار دون إكمال في المرة السابقة.</translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation>المتابعة من حيث توقّفت (%1)</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>البدء من جديد</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <extracomment>Title of the dialog that lists the languages the program can show its texts in.</extracomment>
        <translation>لغة البرنامج</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Name a screen reader gives the list of languages in that dialog.</extracomment>
        <translation>اللغات</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is Vell Forum&apos;s first comprehensive personality test. Knowing your personality helps you become a better person and perform better in life. These psychological tests should only be used as a guideline and not taken as the ultimate solution.</source>
        <translation>هذا أول اختبار شامل للشخصية من Vell Forum. معرفة شخصيتك تساعدك على أن تصبح إنسانًا أفضل وأن تُحسن الأداء في حياتك. ينبغي أن تُستعمل هذه الاختبارات النفسية دليلًا استرشاديًا فقط، لا أن تُعدّ الحلّ النهائي.</translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation>الاحتفاظ بالنتائج</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>تحليل الخط</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>أيقونة %1</translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation>مرحبًا بك في Vell Vevivizared Ovor Ideve</translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation>يضمّ Vell Vevivizared Ovor Ideve البرامج التالية:</translation>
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
        <translation>انقر البرنامج الذي تختاره لتُجري الاختبار.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>ضع علامة موقعك التجارية على هذا البرنامج إلى جانب علامتنا.  زِد ولاء زوّار موقعك وعددهم. ضع اسم موقعك ورابطه هنا. راجع قائمة «مساعدة» للتفاصيل.    انقر هنا لمزيد من المعلومات عن العلامة المشتركة.</translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>هل تخرج وتفقد أجوبتك؟</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>ال&amp;مساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation>زرنا على الإنترنت</translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation>البحث عن تحديث للبرنامج</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;زرنا على الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>البحث عن ت&amp;حديث للبرنامج</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زرنا على الإنترنت</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>البحث عن ت&amp;حديث للبرنامج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation>&amp;نتائجي...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation>عن هذه الا&amp;ختبارات</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>ا&amp;كسب المال عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Start a Test</source>
        <translation>&amp;بدء اختبار</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>الأ&amp;لوان</translation>
    </message>
    <message>
        <source>&amp;Enneagram</source>
        <translation>الإ&amp;نياغرام</translation>
    </message>
    <message>
        <source>&amp;Graphology</source>
        <translation>تحليل ال&amp;خط</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <extracomment>Help menu: opens a list of the languages the program can show its texts in.</extracomment>
        <translation>تغيير &amp;لغة البرنامج...</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>أخضر داكن</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>أحمر برتقالي</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation>بنّي محمرّ داكن</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>رمادي</translation>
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
        <translation>ال&amp;تالي</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>تذكّر أن تجيب عن كل سؤال بأكبر قدر ممكن من الصدق.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>ربما</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation>اضغط %1 أو %2</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>ال&amp;تالي &gt;&gt;</translation>
    </message>
    <message>
        <source>Answer with %1, %2, %3 or %4, %5, %6</source>
        <translation>للإجابة اضغط %1 أو %2 أو %3، أو %4 أو %5 أو %6</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Enter or Alt+N</source>
        <translation>Enter أو Alt+N</translation>
    </message>
    <message>
        <source>All %1 answered — press Next to see your result</source>
        <translation>أجبت عن الأسئلة الـ%1 كلها — اضغط «التالي» لترى نتيجتك</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>إنه مجلد، لا ملف.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>إنه أنبوب مسمّى، لا ملف عادي.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>إنه جهاز، لا ملف عادي.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>إنه مقبس، لا ملف عادي.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>لا يمكن قراءته.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation>تقرير من إعداد %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation>تعذّرت طباعة التقرير، لأنه لم تُضبط طابعة افتراضية.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation>تعذّرت طباعة التقرير على %1.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation>تعذّرت طباعة التقرير، لأن خادم الطباعة %1 توقّف عن الاستجابة.</translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation>تعذّرت طباعة التقرير الآن، لأن تقريرًا آخر ما زال قيد الطباعة.</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <translation>أُرسل التقرير إلى الطابعة %1</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>تعذّر حفظ التقرير باسم
%1

%2</translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation>رفض خادم الطباعة المهمة.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>أبلغت الطابعة عن خطأ.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>إنه مجلد، لا ملف.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>إنه أنبوب مسمّى، لا ملف عادي.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>إنه جهاز، لا ملف عادي.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>إنه مقبس، لا ملف عادي.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>حُفظ التقرير في %1</translation>
    </message>
    <message>
        <source>Show as kept</source>
        <extracomment>A check box on a reopened report: on, the report reads word for word as it was when the result was kept; off, it is written anew from the kept answers in the language the program speaks now.</extracomment>
        <translation>عرضه كما احتُفظ به</translation>
    </message>
    <message>
        <source>Report language</source>
        <extracomment>The list on a report window that writes the report in another language, whatever the program speaks.</extracomment>
        <translation>لغة التقرير</translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation>«%1» ليس اختبارًا من اختبارات هذا البرنامج</translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation>رُفضت النتيجة %1 من %2 (%3، انتهت في %4): %5.</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>الاختبار</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your personality and circumstances. This test is an accurate personality self-analysis tool. It makes you aware of your situations in life so that you can choose to take the right remedial measures.</source>
        <translation>شكرًا لإجرائك Vell Free Color Test!! تخبرك النتائج المعروضة بالمزيد عن شخصيتك وظروفك. هذا الاختبار أداة دقيقة لتحليل الشخصية ذاتيًا، تُبصّرك بأوضاعك في الحياة لتختار التدابير العلاجية الصحيحة.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation>&amp;عرض التقرير الشامل</translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>ال&amp;تالي</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>كيف استُ&amp;خلصت هذه النتيجة؟</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>القسم السابق</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>القسم التالي</translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation>نتيجة اختبار الألوان</translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation>التقرير الشامل: </translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation>أهدافك المنشودة</translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation>1. أهدافك المنشودة - يتناول هذا القسم الطريقة التي تريد أن ترى بها وضعك الحاضر. إنه بيئة مثالية تودّ أن تعيش وتعمل فيها.</translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation>أهدافك المنشودة: </translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation>وضعك الراهن</translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. وضعك الراهن - يتناول هذا القسم الظروف الفعلية التي تعيشها في اللحظة الحاضرة، بصرف النظر تمامًا عن كونك تحبّها أم لا.</translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation>وضعك الراهن: </translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation>سماتك المكبوحة</translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation>3. سماتك المكبوحة - يبيّن هذا القسم الطرق التي تكبت بها عن وعي ميولك الطبيعية، تماشيًا مع الوضع الحاضر الذي تجد نفسك فيه.</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation>سماتك المكبوحة: </translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation>سماتك المرفوضة</translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation>4. سماتك المرفوضة - يبيّن هذا القسم الشعور السلبي الذي ينشأ في نفسك، لأنك مضطر إلى أن تكبت رغباتك الطبيعية قسرًا في البيئة القائمة.</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation>سماتك المرفوضة: </translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation>مشكلتك الفعلية</translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation>5. مشكلتك الفعلية - هذا هو القسم الأخير، ويبيّن المشكلة الأساسية أو الجوهرية التي تنشأ في حياتك، وقد تكون واعيًا بها أو لا. ويُنصح باتخاذ التدابير العلاجية المناسبة للوصول إلى توازن متناغم مع الظروف الحاضرة.</translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation>مشكلتك الفعلية: </translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. وضعك الراهن - يتناول هذا القسم الظروف الفعلية التي تعيشها في اللحظة الحاضرة، بصرف النظر تمامًا عن كونك تحبّها أم لا.</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>لا يمكن الاحتفاظ بنتائجك في %1: %2 تُرك كما هو؛ ولن يُحتفَظ بشيء حتى يُنقل من مكانه.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>لا يمكن الاحتفاظ بنتائجك في %1: إلى جانبه يعترض %2 الطريق. %3 تُرك كما هو؛ ولن يُحتفَظ بشيء حتى يُنقل من مكانه.</translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation>إنشاء مجلد</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>تعذّر إنشاء المجلد.</translation>
    </message>
    <message>
        <source>Creating</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation>نتائجك المحتفَظ بها في %1 تالفة ولا يمكن نقلها جانبًا؛ ولن يُحتفَظ بشيء.</translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation>كان %1، مكانَ نتائجك المحتفَظ بها، قاعدةَ بيانات لبرنامج آخر. نُقل جانبًا باسم %2 دون تغيير، وسيُحتفَظ بنتائجك في ملف جديد من الآن فصاعدًا.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation>كانت نتائجك المحتفَظ بها في %1 تالفة. نُقل الملف جانبًا باسم %2، وسيُحتفَظ بنتائجك في ملف جديد من الآن فصاعدًا.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation>إنه قاعدة بيانات لبرنامج آخر.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation>كُتبت نتائجك المحتفَظ بها في %1 بإصدار أحدث من هذا البرنامج. ستُعرض دون أن تُغيَّر، ولن يُضاف إليها شيء جديد.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>الملف تالف.</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation>فشل %1 نتائجك المحتفَظ بها في %2: %3. يبقى ما احتُفظ به من قبل كما كان.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation>كُتبت نتائجك المحتفَظ بها في %1 بإصدار أحدث من هذا البرنامج؛ ولن يُغيَّر فيها شيء.</translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation>الاحتفاظ بنتيجة في</translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation>استيراد نتائج إلى</translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation>حذف نتائج من</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>ضغط</translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation>الاحتفاظ باختبار غير مكتمل في</translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation>حذف اختبار غير مكتمل من</translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation>تنحية اختبار غير مكتمل في</translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation>تداخله عميق أكثر مما ينبغي</translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation>فيه نص أطول من %1 حرف</translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation>فيه قائمة أطول مما ينبغي</translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation>فيه عدد كبير جدًا من المدخلات</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>فيه اسم أطول مما ينبغي</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>ليس كائنًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>«%1» مفقود أو ليس نصًّا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>«%1» مفقود أو ليس كائنًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>«%1» أطول من %2 حرف</translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation>«headline» أطول من %1 حرف</translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation>«report» أطول من %1 حرف</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation>«%1» خارج الحدود: %2</translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation>«test» فارغ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation>«%1» ليس تاريخًا ووقتًا بالتوقيت العالمي المنسّق (ISO 8601)</translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation>أحد الأوقات ليس تاريخًا ووقتًا بصيغة ISO 8601</translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation>ليس ملف JSON (%1 عند البايت %2).</translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation>ليس ملفًا للنتائج المصدَّرة من هذا البرنامج.</translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation>رقم إصدار صيغته مفقود أو ليس عددًا صحيحًا.</translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation>كُتب بإصدار الصيغة %1 بواسطة إصدار أحدث من هذا البرنامج؛ وهذا الإصدار يقرأ الإصدار %2.</translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation>ليست فيه قائمة نتائج.</translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation>تتعذّر قراءة النتيجة %1 من %2: %3.</translation>
    </message>
    <message>
        <source>&quot;language&quot; is not one of the program&apos;s languages</source>
        <translation>قيمة «language» ليست من لغات البرنامج</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Exported results (*.json)</source>
        <translation>النتائج المصدَّرة (*.json)</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>نتائجي</translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation>الاحتفاظ ب&amp;نتائجي على هذا الحاسوب</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>ا&amp;عرض:</translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation>اعرض نتائج</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>كل الاختبارات</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>النتائج المحتفَظ بها</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>م&amp;قارنة</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>كيف استُ&amp;خلصت هذه النتيجة؟</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>حذف الك&amp;ل</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>&amp;تصدير المحدّد...</translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation>تصدير ال&amp;جميع...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>استي&amp;راد...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>لا نتائج محتفَظ بها (%n)</numerusform>
            <numerusform>نتيجة واحدة محتفَظ بها</numerusform>
            <numerusform>نتيجتان محتفَظ بهما</numerusform>
            <numerusform>%n نتائج محتفَظ بها</numerusform>
            <numerusform>%n نتيجة محتفَظ بها</numerusform>
            <numerusform>%n نتيجة محتفَظ بها</numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation>لا يستطيع هذا الإصدار من البرنامج عرض نتائج الاختبار «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>هل تحذف النتائج المحدّدة (%n) من هذا الحاسوب؟ لا يمكن استعادتها.</numerusform>
            <numerusform>هل تحذف النتيجة المحدّدة من هذا الحاسوب؟ لا يمكن استعادتها.</numerusform>
            <numerusform>هل تحذف النتيجتين المحدّدتين من هذا الحاسوب؟ لا يمكن استعادتهما.</numerusform>
            <numerusform>هل تحذف النتائج المحدّدة الـ%n من هذا الحاسوب؟ لا يمكن استعادتها.</numerusform>
            <numerusform>هل تحذف النتائج المحدّدة الـ%n من هذا الحاسوب؟ لا يمكن استعادتها.</numerusform>
            <numerusform>هل تحذف النتائج المحدّدة الـ%n من هذا الحاسوب؟ لا يمكن استعادتها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation>هل تحذف كل النتائج المحتفَظ بها على هذا الحاسوب، وأيّ اختبار غير مكتمل؟ لا يمكن استعادتها.</translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation>نُقلت في وقت سابق نسخ من ملفات نتائج كانت تالفة أو لا تخصّ هذا البرنامج، وما زالت على هذا الحاسوب:
%1
هل تحذفها أيضًا؟ لا يمكن استعادتها.</translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation>تعذّر حذف بعضها:
%1</translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation>لا توجد نتائج لتصديرها.</translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation>تصدير نتائجك</translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation>تعذّر تصدير نتائجك إلى %1: %2</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>استيراد النتائج</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation>حجمه أكبر من %1 ميغابايت، أي أكبر من أيّ ملف نتائج مصدَّرة.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation>لم يُستورد %1، ولم يُحتفَظ بشيء منه. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>لم تُستورد أيّ نتيجة جديدة (%n) من %1؛ فالنتائج الأخرى كانت محتفَظًا بها من قبل.</numerusform>
            <numerusform>استُوردت نتيجة جديدة واحدة من %1؛ فالنتائج الأخرى كانت محتفَظًا بها من قبل.</numerusform>
            <numerusform>استُوردت نتيجتان جديدتان من %1؛ فالنتائج الأخرى كانت محتفَظًا بها من قبل.</numerusform>
            <numerusform>استُوردت %n نتائج جديدة من %1؛ فالنتائج الأخرى كانت محتفَظًا بها من قبل.</numerusform>
            <numerusform>استُوردت %n نتيجة جديدة من %1؛ فالنتائج الأخرى كانت محتفَظًا بها من قبل.</numerusform>
            <numerusform>استُوردت %n نتيجة جديدة من %1؛ فالنتائج الأخرى كانت محتفَظًا بها من قبل.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare the two selected results</source>
        <translation>قارن النتيجتين المحدّدتين</translation>
    </message>
    <message>
        <source>Select two results of the same test to compare</source>
        <translation>حدّد نتيجتين من الاختبار نفسه لمقارنتهما</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
المجلد غير موجود.
تحقّق من المسار وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation>%1
هذا الملف للقراءة فقط.
حاول مرة أخرى باسم ملف مختلف.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود من قبل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل</translation>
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
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation>يُرجى ملء البيانات التالية للحصول على تحليل خطّك. الحقول المعلَّمة بـ * إلزامية.</translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation>* أدخل الاسم الأول:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation>* أدخل اسم العائلة:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation>أدخل الجنس:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation>حلّل خطّي</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>يُرجى إدخال اسمك الأول</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>يُرجى إدخال اسم عائلتك</translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation>تعذّرت قراءة تفسيرات الخط، فلا يمكن بدء الاختبار.

%1</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>الخطوة %1 من %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>هل تخرج وتفقد أجوبتك؟</translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation>هل تبدأ من جديد وتفقد هذه النتيجة؟</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>قد يتوفّر تحديث لهذا البرنامج.<byte value="xd"/>هل تريد البحث عن تحديث؟</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation>Vell Forum، أشهر منتدى لمناقشة الشخصية على الإنترنت</translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation>%1. زُر %2 الآن</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>انقر هنا لزيارة %1 الآن</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل. أنشئ مشروعك الخاص على الإنترنت واكسب منه المال. احصل على هذا البرنامج بعلامة موقعك التجارية كاملة.</translation>
    </message>
</context>
</TS>
