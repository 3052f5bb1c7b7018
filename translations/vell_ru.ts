<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation>Vell Vevivizared Ovor Ideve — это комплексный набор личностных тестов. В него входят цветовой тест, графологический тест и тест эннеаграммы, которые помогают человеку лучше узнать свою личность.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Нажмите здесь, чтобы перейти на %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Нажмите здесь, чтобы узнать подробнее.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AboutTests</name>
    <message>
        <source>A prompt for self-reflection, not a diagnosis or a way to judge anyone; nothing you enter leaves this computer. &lt;a href=&quot;#about&quot;&gt;About these tests&lt;/a&gt;</source>
        <translation>Это повод поразмышлять о себе, а не диагноз и не способ кого-либо оценивать; ничто из введённого вами не покидает этот компьютер. &lt;a href=&quot;#about&quot;&gt;Об этих тестах&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation>Об этих тестах</translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation>Об этих тестах</translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation>Ни один парный ключ не изменился: тексты обоих результатов одинаковы.</translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation>Изменившиеся парные ключи:</translation>
    </message>
    <message>
        <source>first choice</source>
        <translation>первый выбор</translation>
    </message>
    <message>
        <source>second choice</source>
        <translation>второй выбор</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: было %2, стало %3</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Раньше:</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>Сейчас:</translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation>%1, первый выбор</translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation>%1, второй выбор</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Что изменилось</translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation>ваш первый порядок</translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation>ваш второй порядок</translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation>Как получен ваш результат цветового теста</translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation>Вы дважды расположили восемь цветов по порядку — от самого приятного до наименее приятного, с минутной паузой между попытками. Каждый раздел результата зависит от двух мест в каждом порядке: два цвета, стоящие на этих местах, выбирают текст раздела — по одному тексту из каждого порядка.</translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation>Ваши два порядка цветов</translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation>Место %1:</translation>
    </message>
    <message>
        <source>first</source>
        <translation>первый порядок:</translation>
    </message>
    <message>
        <source>second</source>
        <translation>второй порядок:</translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation>Откуда берётся каждый раздел</translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation>Места %1 и %2 (%3): </translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation>Насколько второй порядок отошёл от первого</translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation>Оба порядка одинаковы: каждый цвет остался на своём месте, поэтому в каждом разделе один и тот же текст показан дважды. Пауза нужна для того, чтобы второй порядок составлялся заново, а не по памяти; одинаковый порядок может означать, что ваши предпочтения устойчивы, а может — что вы запомнили первый порядок.</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>%n цвет сменил место при повторном выборе. Пауза нужна для того, чтобы второй порядок составлялся заново, а не по памяти; чем дальше сдвинулись цвета, тем сильнее могут различаться два текста одного раздела.</numerusform>
            <numerusform>%n цвета сменили место при повторном выборе. Пауза нужна для того, чтобы второй порядок составлялся заново, а не по памяти; чем дальше сдвинулись цвета, тем сильнее могут различаться два текста одного раздела.</numerusform>
            <numerusform>%n цветов сменили место при повторном выборе. Пауза нужна для того, чтобы второй порядок составлялся заново, а не по памяти; чем дальше сдвинулись цвета, тем сильнее могут различаться два текста одного раздела.</numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation>: остался на месте %1</translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: опустился с места %1 на место %2 (на %n место)</numerusform>
            <numerusform>: опустился с места %1 на место %2 (на %n места)</numerusform>
            <numerusform>: опустился с места %1 на место %2 (на %n мест)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: поднялся с места %1 на место %2 (на %n место)</numerusform>
            <numerusform>: поднялся с места %1 на место %2 (на %n места)</numerusform>
            <numerusform>: поднялся с места %1 на место %2 (на %n мест)</numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation>Как получен ваш результат цветового теста</translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation>Любимый цвет: %1, отвергнутый: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation>«%1» не является порядком из %2 цветов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation>В «%1» есть значение, которое не относится к восьми цветам, или один цвет повторяется</translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation>его парные ключи не совпадают с теми, что дают его порядки цветов</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>Цветовой тест</translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation>Сравнить результаты цветового теста</translation>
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
        <translation>Отчёт цветового теста</translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation>Сохранить результат цветового теста</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Формат RTF | *.rtf</translation>
    </message>
    <message>
        <source>Vell Color Test report</source>
        <translation>Отчёт Vell Color Test</translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation>Теперь пройдите цветовой тест ещё раз. Перед повторным прохождением нужно подождать 60 секунд, чтобы вы успели забыть, в каком порядке выбирали цвета в первый раз. Это очень важно: только так анализ будет точным.</translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation>Подождав 60 секунд, выберите цвета снова, не пытаясь вспомнить свой прежний выбор. Снова выбирайте от самого предпочитаемого цвета к наименее предпочитаемому.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation>Нажмите «Показать результат», чтобы увидеть результаты цветового теста.</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Нажмите здесь, чтобы перейти на %2</translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation>Программа Vell Free Color Test помогает понять свою личность и жизненные обстоятельства. В этом тесте нет правильных и неправильных ответов. Результаты будут меняться по мере того, как со временем меняется ваша личность. </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation>Пройти цветовой тест заново</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation>Выбирайте цвета ниже по одному — сначала те, что нравятся вам больше всего, не связывая их с одеждой, шторами, машинами или другими вещами. </translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation>Чтобы выбрать цвет, нажмите на него.</translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation>Цвет для выбора</translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation>Продолжить цветовой тест через</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation>Оба порядка составлены</translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation>Пауза перед вторым выбором</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Показать результат</translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation>второй выбор</translation>
    </message>
    <message>
        <source>%1 or %2 picks this color; %3 and %4 move to the next</source>
        <translation>%1 или %2 — выбрать этот цвет; %3 и %4 — перейти к следующему</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The seconds left before the second ranking, shown after &quot;Continue Color Quiz in&quot;</extracomment>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComparisonBar</name>
    <message>
        <source>%1, %2: %3 percent</source>
        <translation>%1, %2: %3%</translation>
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
        <translation>Сравнение результатов</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation>Полное брендирование</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Уравновешенное</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Вопрос № %1 из 54</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>КРЫЛО — это тип личности, расположенный по одну из сторон от выявленного типа; оно сильно влияет на личность человека.</translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation>Ваш тип Vudidorovov: %1</translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation>Ваше крыло: %1</translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation>Тип Vudidorovov: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Крыло: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Описание крыла: </translation>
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
        <translation>Ваш тип изменился: был %1, стал %2.</translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation>Ваш тип остался прежним (%1); его крыло изменилось: было %2, стало %3.</translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation>Ничего не изменилось: ваш тип, его крыло и все девять баллов остались прежними.</translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation>Ваш тип и его крыло остались прежними; сильнее всего изменился балл типа %1 — с %2% до %3%.</translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation>%1: тип %2 (%3), крыло %4</translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation>Баллы обоих результатов по типам</translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation>Более ранний: %1</translation>
    </message>
    <message>
        <source>Later: %1</source>
        <translation>Более поздний: %1</translation>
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
        <translation>тип %1, %2</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 балл</translation>
    </message>
    <message>
        <source>half a point</source>
        <translation>полбалла</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>0 баллов</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation>Почему %1</translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation>Он набрал больше всего баллов: %1 из 6. Следующим идёт %2 с результатом %3; отставание в баллах: %4.</translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation>Равенство баллов означает, что ваши ответы склоняются к одному из этих типов не больше, чем к другим: возможно, описания их всех скажут вам больше, чем одно показанное.</translation>
    </message>
    <message>
        <source>The wing</source>
        <translation>Крыло</translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation>Крыло — это тот из соседей вашего типа по кругу из девяти, который набрал больше баллов. Соседи вашего типа — %1 с результатом %2 и %3 с результатом %4.</translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation>У них поровну баллов, поэтому ни один не перевешивает: крыло уравновешено между ними.</translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation>%1 набрал на %2 больше, поэтому он и есть крыло.</translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation>Как получен ваш результат эннеаграммы</translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation>Каждый из 54 вопросов относится к одному из девяти типов, по шесть вопросов на тип. Ответ, подходящий типу, даёт балл, «Может быть» — полбалла, а другой ответ — ничего, так что каждый тип набирает от 0 до 6 баллов. Диаграмма показывает каждый балл как долю от 6.</translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation>Ваши девять баллов</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation>Тип %1, %2: %3 из 6 (%4%)</translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation>Шесть вопросов типа %1</translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation>Вы ответили %1, и этот ответ подходит типу: %2.</translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation>Вы ответили %1: %2.</translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation>Вы ответили %1, а этому типу подходит %2: %3.</translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation>Как получен ваш результат эннеаграммы</translation>
    </message>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>Он делит наивысший результат, %1 из 6, с %n другим типом (%2). При равенстве баллов показывается тип с большим номером, поэтому выбран он, а следующим был бы %3.</numerusform>
            <numerusform>Он делит наивысший результат, %1 из 6, с %n другими типами (%2). При равенстве баллов показывается тип с большим номером, поэтому выбран он, а следующим был бы %3.</numerusform>
            <numerusform>Он делит наивысший результат, %1 из 6, с %n другими типами (%2). При равенстве баллов показывается тип с большим номером, поэтому выбран он, а следующим был бы %3.</numerusform>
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
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation>Vell Enneagram Software — замечательная и содержательная программа, которая помогает людям понять свой тип личности и разобраться в своей природе. Она определяет ваш преобладающий тип личности и тем самым помогает вам в общении с людьми и в работе. Она помогает людям понять свои отношения с другими и благодаря этому строить гораздо более крепкие связи. Vell Enneagram Software опирается на 9 различных типов личности и показывает, как эти типы реагируют и ведут себя в счастливых и напряжённых ситуациях.</translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Чтобы определить ваш тип личности, нужно ответить на 54 вопроса.</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Пройти тест сейчас</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation>вопрос %1 из %2</translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation>Тип %1, %2; крыло: %3</translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation>в нём нет ровно одного ответа («да», «нет» или «может быть») на каждый из %1 вопросов</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation>его поле «%1» не совпадает с тем, что дают его ответы</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation>Сравнить результаты теста эннеаграммы</translation>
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
        <translation>Отчёт эннеаграммы</translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation>Сохранить результат эннеаграммы...</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Формат RTF | *.rtf </translation>
    </message>
    <message>
        <source>Vell Enneagram report</source>
        <translation>Отчёт Vell Enneagram</translation>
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
        <translation>Результат теста эннеаграммы</translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation>&amp;Начать заново</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>&amp;Как получен результат?</translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation>Результат теста эннеаграммы</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation>%1, %2 %</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation>Как получен результат?</translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation>Как получен результат</translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation>Сохранить объяснение</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Формат RTF | *.rtf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, шаг %2 из %3</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>View Result</source>
        <translation>Показать результат</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation>Поля говорят о вашей терпимости и о потребности в признании. Они показывают место, которое вы хотели бы занимать, и место, которое занимаете сейчас.</translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation>Широкое левое поле</translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation>Широкое правое поле</translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation>Правое поле, расширяющееся книзу</translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation>Левое поле, расширяющееся книзу</translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation>Ровные поля со всех сторон</translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation>Широкое верхнее поле</translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation>Широкое нижнее поле</translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation>Без полей</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation>Наклон почерка показывает вашу эмоциональную природу и вашу личность. Он отражает связь между внутренним и внешним миром пишущего.</translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation>Вертикальный наклон</translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation>Умеренный наклон влево</translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation>Сильный наклон влево</translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation>Умеренный наклон вправо</translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation>Сильный наклон вправо</translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation>Неравномерный наклон</translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation>Размер почерка</translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation>Размер почерка показывает, насколько значимым вы себя ощущаете. Это мера самооценки.</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Узкий</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>Широкий</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>Неравномерный</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Расстояние между строками</translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation>Расстояние между строками отражает ваше чувство направления, стремление к порядку и то, как вы цените время.</translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation>Ровное расстояние между строками</translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation>Широкое расстояние между строками</translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation>Очень широкое расстояние</translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation>Узкое расстояние между строками</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>Строки наезжают друг на друга</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Расстояние между словами</translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation>Расстояние между словами показывает, насколько вы связаны с ближайшим окружением.</translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation>Ровные промежутки</translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation>Неровные промежутки</translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation>Маленькие промежутки</translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation>Большие промежутки</translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation>Очень большие промежутки</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Расстояние между буквами</translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation>Расстояние между буквами показывает, насколько вы полагаетесь на помощь других людей или на собственную интуицию.</translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation>Тесное</translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation>Широкое</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation>Начальный штрих</translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation>Начальные штрихи показывают, как вы приспосабливаетесь к новым ситуациям и оцениваете окружающее.</translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation>Длинный и изогнутый</translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation>Жёсткий </translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation>Длинный, уходящий ниже строки</translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation>Изогнутый справа налево</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation>Конечный штрих</translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation>Конечные штрихи показывают ваше отношение к обществу и вашу истинную природу.</translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation>Длинный, тупой, направленный вверх</translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation>Направленный вверх и сужающийся</translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation>Высоко поднятый</translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation>Уходящий ниже строки</translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation>Загнутый справа налево</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Вытянутый</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Stems</source>
        <translation>Стержни</translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation>Наведённый</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>С петлёй</translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation>Жёсткий начальный штрих</translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation>Высота стержня</translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation>Это отражает идеализм.</translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation>Обычный стержень</translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation>Длинный стержень</translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation>Короткий стержень</translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation>Расширенный стержень</translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation>Нажим перекладины</translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation>Это показывает силу воли.</translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation>Обычный нажим</translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation>Слабый нажим</translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation>Сильный нажим</translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation>Начинается с сильного нажима, затем ослабевает</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Высота перекладины</translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation>Это указывает на цели, которых вы хотите достичь.</translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation>Перекладина над стержнем</translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation>Высокая перекладина</translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation>Перекладина посередине</translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation>Низкая перекладина</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation>Длина перекладины</translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation>Это указывает на самоконтроль.</translation>
    </message>
    <message>
        <source>Long </source>
        <translation>Длинная </translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткая</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Поднимающаяся</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Опускающаяся</translation>
    </message>
    <message>
        <source>More to Left</source>
        <translation>Смещена влево</translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation>Смещена вправо</translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation>Точка над i</translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation>Точка над i</translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation>Это показывает вашу быстроту, полёт воображения, стремления, интеллект и идеалы.</translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation>Круглая, прямо над стержнем</translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation>Круглая, чуть выше стержня</translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation>Круглая, высоко над стержнем</translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation>Очень лёгкая</translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation>Смещена влево</translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation>Смещена вправо</translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation>Кружок вместо точки</translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation>Смазанная точка</translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation>Точки нет</translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation>Строчная «e»</translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation>Строчная «e»</translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation>Это показывает вашу культуру, вкусы и широту взглядов.</translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation>Узкая петля</translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation>Широкая петля</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation>Без петли</translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation>Греческая «e»</translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation>Строчная «m»</translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation>Строчная «m»</translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation>Это показывает ваши навыки общения и ответственность.</translation>
    </message>
    <message>
        <source>Uphill Humps</source>
        <translation>Арки, поднимающиеся вверх</translation>
    </message>
    <message>
        <source>Down Humps</source>
        <translation>Арки, опускающиеся вниз</translation>
    </message>
    <message>
        <source>Even Humps</source>
        <translation>Ровные арки</translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation>Округлые арки</translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation>Острые арки</translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation>Строчная «o»</translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation>Строчная «o»</translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation>Эта буква показывает вашу открытость, честность и разговорчивость.</translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation>Закрыта сверху, без петель</translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation>Открыта сверху</translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation>Одна внутренняя петля</translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation>Стержень строчной «d»</translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation>Стержень строчной «d»</translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation>Это больше говорит о вашей разговорчивости, творческих способностях и умении держать себя.</translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation>Выше обычного</translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation>Заострённый</translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation>Раздвоенный стержень</translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation>Строчные «g» и «y»</translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation>Строчные «g» и «y»</translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation>Это показывает ваше отношение к сексу, деньгам и материальным благам.</translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation>Треугольная петля</translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation>Круглая полная петля</translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation>Длинная замкнутая петля</translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation>Тупой штрих вниз</translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation>Длинный штрих вниз</translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation>Открытая петля</translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation>Дуга влево</translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation>Маленькая сжатая петля</translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation>Широкая полная петля</translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation>Заглавная буква «I»</translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation>Заглавная буква «I»</translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation>Это образ вашей личности, каким вы видите себя сами. Он раскрывает ваше «я» и чувство собственной ценности.</translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation>Одна черта</translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation>Нижняя черта длиннее</translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation>Верхняя черта длиннее</translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation>Верхняя и нижняя черты равны</translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation>Наклонена влево</translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation>Наклонена вправо</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation>Раздутая петля</translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation>Сжатая петля</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation>Это показывает, какими вы хотите казаться другим и совпадают ли ваше внутреннее и внешнее «я».</translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation>Чёткая подпись</translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation>Неразборчивая подпись</translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation>Подпись мельче основного текста</translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation>Подпись крупнее основного текста</translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation>Подчёркнутая подпись</translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation>Подпись в кругу</translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation>Перечёркнутая подпись</translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation>Перекладина «t»</translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation>Перекладина «t»</translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation>Это показывает вашу силу воли и решимость достичь цели, а также то, насколько вы владеете собой, чтобы преодолеть все препятствия.</translation>
    </message>
    <message>
        <source>Choose one of the following options that suits your handwriting the most.</source>
        <translation>Выберите из следующих вариантов тот, который больше всего подходит к вашему почерку.</translation>
    </message>
    <message>
        <source>Choose one or more of the following options that suits your handwriting the most.</source>
        <translation>Выберите из следующих вариантов один или несколько, которые больше всего подходят к вашему почерку.</translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation>На каждом шаге в обоих результатах выбрано одно и то же.</translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation>Больше нет: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Теперь: %1</translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation>С %1 по %2</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Что изменилось</translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation>Как получен ваш отчёт о почерке</translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation>На каждом из 21 шага вы выбирали картинки, похожие на ваш почерк. Каждая выбранная картинка добавляет в отчёт одно заранее заданное толкование, в порядке шагов; больше ничего, даже ваше имя, не используется.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Шаг %1: %2</translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation>(первый вариант)</translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation>Как получен ваш отчёт о почерке</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>На %n шаге вы выбрали только первую картинку — ниже это отмечено пометкой «первый вариант». Если вы выбрали её лишь для того, чтобы перейти дальше, её толкование мало что говорит о вашем почерке.</numerusform>
            <numerusform>На %n шагах вы выбрали только первую картинку — ниже они отмечены пометкой «первый вариант». Если вы выбирали её лишь для того, чтобы перейти дальше, её толкование мало что говорит о вашем почерке.</numerusform>
            <numerusform>На %n шагах вы выбрали только первую картинку — ниже они отмечены пометкой «первый вариант». Если вы выбирали её лишь для того, чтобы перейти дальше, её толкование мало что говорит о вашем почерке.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation>поле «%1» отсутствует, не является текстом или слишком длинное</translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation>поле «sex» не равно ни Male, ни Female и не пусто</translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation>в нём нет выбора для каждого из %1 шагов</translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation>на шаге %1 нет допустимого выбора из его вариантов</translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation>в нём нет толкований для каждого из %1 шагов</translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation>толкования шага не являются списком</translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation>толкование не является текстом</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Графология</translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation>Сравнить результаты графологического теста</translation>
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
        <translation>Формат RTF | *.rtf </translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Отчёт Vell Graphology</translation>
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
        <translation>Результат графологического теста</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>&amp;Как получен результат?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation>Проанализировать почерк ещё раз</translation>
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
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation>%1. Нажмите здесь, чтобы перейти на %2.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation>Выберите один или несколько вариантов</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Формат RTF | *.rtf </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Отчёт Vell Graphology</translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation>Сохранить этот результат</translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation>Этот результат сохранён</translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation>Этот результат ждёт сохранения</translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation>Этот результат не сохранён</translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation>Этот результат сохранён на этом компьютере.</translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation>Этот результат будет сохранён, как только в файл результатов снова можно будет записывать.</translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation>Этот результат не сохранён, хотя результаты сохраняются на этом компьютере.</translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation>Этот результат не сохранён. Поставьте флажок, чтобы сохранить его и следующие результаты на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation>С этого момента результаты не сохраняются. Удалить результаты, сохранённые до сих пор на этом компьютере (%1)?</translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation>Сохранённое состояние незаконченного теста «%1» не соответствует тесту, поэтому продолжить его нельзя. Оно отложено в %2, а тест начнётся заново.</translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation>В прошлый раз вы не закончили этот тест.</translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation>Продолжить с того же места (%1)</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Начать заново</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <extracomment>Title of the dialog that lists the languages the program can show its texts in.</extracomment>
        <translation>Язык программы</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Name a screen reader gives the list of languages in that dialog.</extracomment>
        <translation>Языки</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is Vell Forum&apos;s first comprehensive personality test. Knowing your personality helps you become a better person and perform better in life. These psychological tests should only be used as a guideline and not taken as the ultimate solution.</source>
        <translation>Это первый комплексный личностный тест Vell Forum. Знание своей личности помогает стать лучше и добиваться большего в жизни. Эти психологические тесты следует использовать лишь как ориентир, а не как истину в последней инстанции.</translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation>Хранение результатов</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Графология</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Значок: %1</translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation>Добро пожаловать в Vell Vevivizared Ovor Ideve</translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation>В Vell Vevivizared Ovor Ideve входят следующие программы:</translation>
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
        <translation>Чтобы пройти тест, нажмите на выбранную программу.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Выпустите эту программу под брендом своего сайта — это повысит лояльность посетителей и посещаемость. Разместите здесь название сайта и ссылку на него. Подробности — в разделе «Справка».    Нажмите здесь, чтобы узнать больше о совместном брендировании.</translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Выйти? Ваши ответы будут потеряны.</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Интернет-справка</translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation>Посетить наш сайт</translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Посетить наш сайт</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Проверить &amp;обновления</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>О п&amp;рограмме</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Посетить наш сайт</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Проверить &amp;обновления</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation>Мои &amp;результаты...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation>Об &amp;этих тестах</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Заработать в интернете</translation>
    </message>
    <message>
        <source>&amp;Start a Test</source>
        <translation>Начать &amp;тест</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Цветовой тест</translation>
    </message>
    <message>
        <source>&amp;Enneagram</source>
        <translation>&amp;Эннеаграмма</translation>
    </message>
    <message>
        <source>&amp;Graphology</source>
        <translation>&amp;Графология</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <extracomment>Help menu: opens a list of the languages the program can show its texts in.</extracomment>
        <translation>Сменить &amp;язык программы...</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>тёмно-зелёный</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>оранжево-красный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation>тёмный красно-коричневый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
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
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Старайтесь отвечать на каждый вопрос как можно честнее.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Может быть</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation>Клавиша %1 или %2</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>Answer with %1, %2, %3 or %4, %5, %6</source>
        <translation>Отвечайте клавишами %1, %2, %3 или %4, %5, %6</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+Н</translation>
    </message>
    <message>
        <source>Enter or Alt+N</source>
        <translation>Enter или Alt+Д</translation>
    </message>
    <message>
        <source>All %1 answered — press Next to see your result</source>
        <translation>Вы ответили на все вопросы (%1) — нажмите «Далее», чтобы увидеть результат</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>Это именованный канал, а не обычный файл.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>Это устройство, а не обычный файл.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>Это сокет, а не обычный файл.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Его невозможно прочитать.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation>Отчёт создан программой %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation>Не удалось напечатать отчёт: принтер по умолчанию не настроен.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation>Не удалось напечатать отчёт на %1.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation>Не удалось напечатать отчёт: сервер печати %1 перестал отвечать.</translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation>Сейчас отчёт напечатать нельзя: ещё печатается другой отчёт.</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <translation>Отчёт отправлен на принтер %1</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>Не удалось сохранить отчёт как
%1

%2</translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation>Сервер печати отклонил задание.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Принтер сообщил об ошибке.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>Это именованный канал, а не обычный файл.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>Это устройство, а не обычный файл.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>Это сокет, а не обычный файл.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Отчёт сохранён в %1</translation>
    </message>
    <message>
        <source>Show as kept</source>
        <extracomment>A check box on a reopened report: on, the report reads word for word as it was when the result was kept; off, it is written anew from the kept answers in the language the program speaks now.</extracomment>
        <translation>Показать в сохранённом виде</translation>
    </message>
    <message>
        <source>Report language</source>
        <extracomment>The list on a report window that writes the report in another language, whatever the program speaks.</extracomment>
        <translation>Язык отчёта</translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation>«%1» не является тестом этой программы</translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation>Результат %1 из %2 (%3, завершён %4) отклонён: %5.</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your personality and circumstances. This test is an accurate personality self-analysis tool. It makes you aware of your situations in life so that you can choose to take the right remedial measures.</source>
        <translation>Спасибо, что прошли Vell Free Color Test! Показанные результаты расскажут вам больше о вашей личности и обстоятельствах. Этот тест — точный инструмент для самоанализа личности. Он помогает осознать ваше положение в жизни, чтобы вы могли выбрать верные шаги для его улучшения.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation>&amp;Подробный отчёт</translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>&amp;Как получен результат?</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Предыдущий раздел</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Следующий раздел</translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation>Результат цветового теста</translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation>Подробный отчёт: </translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation>Ваши желаемые цели</translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation>1. Ваши желаемые цели — этот раздел описывает, какой вы хотели бы видеть свою нынешнюю ситуацию. Это идеальная обстановка, в которой вам хотелось бы жить и работать.</translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation>Ваши желаемые цели: </translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation>Ваше нынешнее положение</translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Ваше нынешнее положение — этот раздел описывает реальные условия, в которых вы живёте в данный момент, независимо от того, нравятся они вам или нет.</translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation>Ваше нынешнее положение: </translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation>Ваши сдерживаемые черты</translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation>3. Ваши сдерживаемые черты — этот раздел описывает, как вы сознательно подавляете свои естественные склонности в соответствии с ситуацией, в которой сейчас оказались.</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation>Ваши сдерживаемые черты: </translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation>Ваши отвергаемые черты</translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation>4. Ваши отвергаемые черты — этот раздел описывает негативные чувства, которые возникают у вас оттого, что в нынешней обстановке вам приходится насильно подавлять свои естественные желания.</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation>Ваши отвергаемые черты: </translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation>Ваша истинная проблема</translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation>5. Ваша истинная проблема — это последний раздел. Он описывает главную, коренную проблему вашей жизни, которую вы можете осознавать или не осознавать. Рекомендуется принять подходящие меры, чтобы прийти к гармоничному равновесию с нынешними условиями.</translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation>Ваша истинная проблема: </translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Ваше нынешнее положение — этот раздел описывает реальные условия, в которых вы живёте в данный момент, независимо от того, нравятся они вам или нет.</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Ваши результаты нельзя сохранить в %1: %2 Ничего не изменено; пока это не уберут, результаты сохраняться не будут.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Ваши результаты нельзя сохранить в %1: рядом мешает %2. %3 Ничего не изменено; пока это не уберут, результаты сохраняться не будут.</translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation>создать папку для сохранённых результатов</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>папку создать невозможно</translation>
    </message>
    <message>
        <source>Creating</source>
        <translation>создать файл сохранённых результатов</translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation>Сохранённые результаты в %1 повреждены, и их нельзя отложить в сторону; ничего не сохраняется.</translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation>Вместо ваших сохранённых результатов в %1 оказалась база данных другой программы. Она без изменений перемещена в %2, а ваши результаты с этого момента сохраняются в новом файле.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation>Сохранённые результаты в %1 были повреждены. Файл перемещён в %2, а ваши результаты с этого момента сохраняются в новом файле.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>открыть сохранённые результаты в</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>прочитать сохранённые результаты в</translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation>Это база данных другой программы.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation>Сохранённые результаты в %1 записаны более новой версией этой программы. Они показываются, но не изменяются, и ничего нового в них не сохраняется.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>проверить сохранённые результаты в</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Файл повреждён.</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>обновить сохранённые результаты в</translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation>Не удалось %1 %2: %3. Ранее сохранённое осталось без изменений.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation>Сохранённые результаты в %1 записаны более новой версией этой программы; в них ничего не изменяется.</translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation>сохранить результат в</translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation>импортировать результаты в</translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation>удалить результаты из</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>сжать сохранённые результаты в</translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation>сохранить незаконченный тест в</translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation>удалить незаконченный тест из</translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation>отложить незаконченный тест в</translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation>слишком глубокая вложенность</translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation>текст в нём длиннее %1 символов</translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation>список в нём слишком длинный</translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation>в нём слишком много записей</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>имя в нём слишком длинное</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>это не объект</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>поле «%1» отсутствует или не является текстом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>поле «%1» отсутствует или не является объектом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>поле «%1» длиннее %2 символов</translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation>поле «headline» длиннее %1 символов</translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation>поле «report» длиннее %1 символов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation>поле «%1» вне допустимых пределов: %2</translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation>поле «test» пусто</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation>поле «%1» не содержит дату и время в UTC (ISO 8601)</translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation>время не является датой и временем в формате ISO 8601</translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation>Это не файл JSON (%1, байт %2).</translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation>Это не файл экспортированных результатов этой программы.</translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation>Версия формата отсутствует или не является целым числом.</translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation>Он записан в формате версии %1 более новой версией этой программы; эта версия читает формат %2.</translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation>В нём нет списка результатов.</translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation>Результат %1 из %2 не удаётся прочитать: %3.</translation>
    </message>
    <message>
        <source>&quot;language&quot; is not one of the program&apos;s languages</source>
        <translation>поле «language» указывает язык, которого нет в программе</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Exported results (*.json)</source>
        <translation>Экспортированные результаты (*.json)</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Мои результаты</translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation>&amp;Хранить мои результаты на этом компьютере</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показать:</translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation>Показать результаты</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Все тесты</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Сохранённые результаты</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Ср&amp;авнить</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>&amp;Как получен результат?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>Удалить &amp;все</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>&amp;Экспортировать выбранные...</translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation>Экспорт&amp;ировать все...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>И&amp;мпортировать...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>Сохранён %n результат</numerusform>
            <numerusform>Сохранено %n результата</numerusform>
            <numerusform>Сохранено %n результатов</numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation>Эта версия программы не может показать результаты теста «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>Удалить с этого компьютера %n выбранный результат? Отменить это будет нельзя.</numerusform>
            <numerusform>Удалить с этого компьютера %n выбранных результата? Отменить это будет нельзя.</numerusform>
            <numerusform>Удалить с этого компьютера %n выбранных результатов? Отменить это будет нельзя.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation>Удалить все результаты, сохранённые на этом компьютере, и незаконченный тест, если он есть? Отменить это будет нельзя.</translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation>Копии файлов результатов, которые были повреждены или принадлежали другой программе, ранее были отложены в сторону и всё ещё находятся на этом компьютере:
%1
Удалить и их? Отменить это будет нельзя.</translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation>Некоторые из них удалить не удалось:
%1</translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation>Нет результатов для экспорта.</translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation>Экспорт результатов</translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation>Не удалось экспортировать результаты в %1: %2</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Импорт результатов</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation>Он больше %1 МБ — больше любого файла экспортированных результатов.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation>%1 не импортирован, и ничего из него не сохранено. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>Из %1 импортирован %n новый результат; остальные уже были сохранены.</numerusform>
            <numerusform>Из %1 импортировано %n новых результата; остальные уже были сохранены.</numerusform>
            <numerusform>Из %1 импортировано %n новых результатов; остальные уже были сохранены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare the two selected results</source>
        <translation>Сравнить два выбранных результата</translation>
    </message>
    <message>
        <source>Select two results of the same test to compare</source>
        <translation>Для сравнения выберите два результата одного теста</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
Папка не существует.
Проверьте путь и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation>%1
Этот файл доступен только для чтения.
Попробуйте ещё раз с другим именем файла.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Приложение уже запущено</translation>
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
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation>Чтобы получить анализ вашего почерка, заполните следующие поля. Поля, отмеченные *, обязательны для заполнения.</translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation>* Введите имя:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation>* Введите фамилию:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation>Укажите пол:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation>Проанализировать почерк</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Пожалуйста, введите ваше имя</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Пожалуйста, введите вашу фамилию</translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation>Не удалось прочитать толкования почерка, поэтому тест не может начаться.

%1</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>шаг %1 из %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Выйти? Ваши ответы будут потеряны.</translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation>Начать заново? Этот результат будет потерян.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Возможно, для этой программы доступно обновление.<byte value="xd"/>Проверить наличие обновлений?</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation>Vell Forum — самый популярный в интернете форум о психологии личности</translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation>%1. Посетите %2</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Нажмите здесь, чтобы перейти на %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Нажмите здесь, чтобы узнать подробнее.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Возможность бизнеса на дому. Откройте собственный интернет-бизнес и зарабатывайте онлайн. Получите эту программу полностью под брендом вашего сайта.</translation>
    </message>
</context>
</TS>
