<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation>Vell Vevivizared Ovor Ideve es un conjunto de tests de personalidad. Reúne el test de colores, el test de grafología y el test de eneagrama para ayudar a cada persona a conocer mejor su personalidad.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AboutTests</name>
    <message>
        <source>A prompt for self-reflection, not a diagnosis or a way to judge anyone; nothing you enter leaves this computer. &lt;a href=&quot;#about&quot;&gt;About these tests&lt;/a&gt;</source>
        <translation>Una invitación a reflexionar sobre ti, no un diagnóstico ni una forma de juzgar a nadie; nada de lo que escribes sale de este equipo. &lt;a href=&quot;#about&quot;&gt;Acerca de estos tests&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation>Acerca de estos tests</translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation>Acerca de estos tests</translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation>Ninguna clave de pares ha cambiado: los dos resultados dicen lo mismo.</translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation>Claves de pares que han cambiado:</translation>
    </message>
    <message>
        <source>first choice</source>
        <translation>primera elección</translation>
    </message>
    <message>
        <source>second choice</source>
        <translation>segunda elección</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: %2 pasó a ser %3</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Antes:</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>Ahora:</translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation>%1, primera elección</translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation>%1, segunda elección</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Qué ha cambiado</translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation>tu primera clasificación</translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation>tu segunda clasificación</translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation>Cómo se ha calculado tu resultado del test de colores</translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation>Ordenaste los ocho colores dos veces, del que más te gustaba al que menos, con un minuto de espera entre una vez y otra. Cada sección de tu resultado se fija en dos puestos de cada clasificación: los dos colores que ocupan esos puestos eligen el texto de la sección, un texto por cada clasificación.</translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation>Tus dos clasificaciones</translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation>Puesto %1:</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation>De dónde sale cada sección</translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation>Puestos %1 y %2 de %3: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation>Cuánto se aleja tu segunda clasificación de la primera</translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation>Las dos clasificaciones son iguales: cada color conservó su puesto, así que cada sección muestra dos veces el mismo texto. La espera sirve para que la segunda clasificación se haga de nuevo y no de memoria; el mismo orden dos veces puede significar que tus gustos están asentados, o que recordabas la primera clasificación.</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>%n color cambió de puesto entre una clasificación y otra. La espera sirve para que la segunda clasificación se haga de nuevo y no de memoria; cuanto más se hayan movido los colores, más pueden diferir los dos textos de una sección.</numerusform>
            <numerusform>%n colores cambiaron de puesto entre una clasificación y otra. La espera sirve para que la segunda clasificación se haga de nuevo y no de memoria; cuanto más se hayan movido los colores, más pueden diferir los dos textos de una sección.</numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation>: se quedó en el puesto %1</translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: bajó del puesto %1 al puesto %2 (%n puesto)</numerusform>
            <numerusform>: bajó del puesto %1 al puesto %2 (%n puestos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: subió del puesto %1 al puesto %2 (%n puesto)</numerusform>
            <numerusform>: subió del puesto %1 al puesto %2 (%n puestos)</numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation>Cómo se ha calculado tu resultado del test de colores</translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation>Preferido: %1; rechazado: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation>«%1» no es una clasificación de los %2 colores</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation>«%1» contiene un valor que no es ninguno de los ocho colores, o uno repetido</translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation>sus claves de pares no son las que dan sus clasificaciones</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>Test de colores</translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation>Comparar resultados del test de colores</translation>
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
        <translation>Informe del test de colores</translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation>Guardar tu resultado del test de colores</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Formato de texto enriquecido | *.rtf</translation>
    </message>
    <message>
        <source>Vell Color Test report</source>
        <translation>Informe de Vell Color Test</translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation>Ahora repite el test de colores. Te hacemos esperar 60 segundos antes de volver a hacerlo para que no recuerdes el orden en que elegiste la primera vez. Esto es muy importante para que puedas confiar en un análisis preciso.</translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation>Pasados los 60 segundos, vuelve a elegir los colores sin intentar recordar lo que elegiste antes. Elige otra vez desde el color que más te gusta hasta el que menos.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation>Haz clic en «Mostrar resultado» para ver los resultados de tu test de colores.</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Haz clic aquí para visitar %2 ahora</translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation>Vell Free Color Test Software te ayuda a comprender tu personalidad y tus circunstancias. En este test no hay respuestas correctas ni incorrectas. Los resultados cambiarán a medida que tu personalidad cambie con el tiempo. </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation>Empezar de nuevo el test de colores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation>Elige uno a uno los colores de abajo. Escoge los que más te gusten sin pensar en ropa, cortinas, coches ni otras cosas. </translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation>Para elegir un color, haz clic en él.</translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation>Color por ordenar</translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation>El test continúa en</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation>Las dos clasificaciones están hechas</translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation>Espera antes de la segunda clasificación</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Mostrar resultado</translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation>la segunda clasificación</translation>
    </message>
    <message>
        <source>%1 or %2 picks this color; %3 and %4 move to the next</source>
        <translation>Con %1 o %2 eliges este color; con %3 y %4 pasas al siguiente</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The seconds left before the second ranking, shown after &quot;Continue Color Quiz in&quot;</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComparisonBar</name>
    <message>
        <source>%1, %2: %3 percent</source>
        <translation>%1, %2: %3 por ciento</translation>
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
        <translation>Comparar resultados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation>Opciones de marca propia</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrada</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Pregunta n.º %1 de 54</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>El ALA es el tipo de personalidad situado a uno u otro lado del tipo obtenido; influye mucho en la personalidad de la persona.</translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation>Preguntas y respuestas</translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation>Tu tipo Vudidorovov es %1</translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation>Tu ala es %1</translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation>Tipo Vudidorovov: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Nombre del ala: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Descripción del ala: </translation>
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
        <translation>Tu tipo cambió de %1 a %2.</translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation>Tu tipo sigue siendo %1; su ala cambió de %2 a %3.</translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation>Nada ha cambiado: tu tipo, su ala y las nueve puntuaciones son como antes.</translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation>Tu tipo y su ala siguen siendo los mismos; la puntuación que más se movió fue la del tipo %1, de %2 % a %3 %.</translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation>%1: tipo %2 (%3), ala %4</translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation>Puntuaciones de ambos resultados, tipo por tipo</translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation>Anterior: %1</translation>
    </message>
    <message>
        <source>Later: %1</source>
        <translation>Posterior: %1</translation>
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
        <translation>tipo %1, %2</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>half a point</source>
        <translation>medio punto</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>ningún punto</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation>Por qué el %1</translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation>Obtuvo la puntuación más alta, %1 de 6. El siguiente fue el %2, con %3: una diferencia de %4.</translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation>Un empate significa que tus respuestas no se inclinan más hacia uno de estos tipos que hacia los demás: leer las descripciones de todos puede decirte más que la del que se muestra.</translation>
    </message>
    <message>
        <source>The wing</source>
        <translation>El ala</translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation>El ala es el vecino de tu tipo en el círculo de los nueve que obtuvo más puntos. Los vecinos de tu tipo son el %1, con %2, y el %3, con %4.</translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation>Obtuvieron la misma puntuación, así que ninguno pesa más: el ala está equilibrada entre ambos.</translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation>El %1 obtuvo %2 más, así que es el ala.</translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation>Cómo se ha calculado tu resultado del eneagrama</translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation>Cada una de las 54 preguntas cuenta para uno de los nueve tipos, seis preguntas por tipo. Una respuesta que encaja con el tipo suma un punto, «Quizás» suma medio punto y la otra respuesta no suma nada, de modo que cada tipo obtiene de 0 a 6 puntos. El gráfico muestra cada puntuación como proporción de 6.</translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation>Tus nueve puntuaciones</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation>Tipo %1, %2: %3 de 6 (%4 %)</translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation>Las seis preguntas del %1</translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation>Respondiste %1, que encaja con este tipo: %2.</translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation>Respondiste %1: %2.</translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation>Respondiste %1; con este tipo encaja %2: %3.</translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation>Cómo se ha calculado tu resultado del eneagrama</translation>
    </message>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>Comparte la puntuación más alta, %1 de 6, con %n tipo más (%2). Cuando hay empate se muestra el tipo de número más alto, así que se eligió por delante del %3, que de otro modo habría quedado en segundo lugar.</numerusform>
            <numerusform>Comparte la puntuación más alta, %1 de 6, con %n tipos más (%2). Cuando hay empate se muestra el tipo de número más alto, así que se eligió por delante del %3, que de otro modo habría quedado en segundo lugar.</numerusform>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation>Vell Enneagram Software es un programa estupendo y lleno de sentido que ayuda a comprender el propio tipo de personalidad y a analizar la propia naturaleza. Determina tu personalidad dominante y te ayuda así en tu trato con los demás y en tu profesión. Ayuda a comprender las relaciones con otras personas y a crear vínculos mucho más sólidos entre ellas. Vell Enneagram Software se basa en los 9 tipos de personalidad y muestra cómo reacciona y se comporta cada tipo en situaciones felices y en situaciones de estrés.</translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Para reconocer tu tipo de personalidad tienes que responder 54 preguntas.</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Haz el test ahora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation>pregunta %1 de %2</translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation>Tipo %1, %2; ala: %3</translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation>no contiene %1 respuestas (sí, no o quizás) a las %1 preguntas, una por pregunta</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation>su «%1» no es lo que dan sus respuestas</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation>Comparar resultados del eneagrama</translation>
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
        <translation>Informe del eneagrama</translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation>Guardar tu resultado del eneagrama...</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Formato de texto enriquecido | *.rtf </translation>
    </message>
    <message>
        <source>Vell Enneagram report</source>
        <translation>Informe de Vell Enneagram</translation>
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
        <translation>Resultado del test de eneagrama</translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>¿Cómo se ha &amp;calculado esto?</translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation>Resultado del test de eneagrama</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation>%1, %2 por ciento</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation>¿Cómo se ha calculado esto?</translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation>Cómo se ha calculado el resultado</translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation>Guardar la explicación</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Formato de texto enriquecido | *.rtf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, paso %2 de %3</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>View Result</source>
        <translation>Ver resultado</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Seguir &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation>Los márgenes indican tu tolerancia y tu deseo de estima. Revelan el lugar que deseas ocupar y el que ocupas ahora.</translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation>Margen izquierdo ancho</translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation>Margen derecho ancho</translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation>Margen derecho que se ensancha</translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation>Margen izquierdo que se ensancha</translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation>Márgenes iguales en todo el contorno</translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation>Margen superior ancho</translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation>Margen inferior ancho</translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation>Sin márgenes</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation>La inclinación de tu escritura muestra tu naturaleza emocional y tu personalidad. Refleja la conexión entre el mundo interior y el mundo exterior de quien escribe.</translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation>Inclinación vertical</translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation>Inclinación moderada a la izquierda</translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation>Inclinación extrema a la izquierda</translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation>Inclinación moderada a la derecha</translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation>Inclinación extrema a la derecha</translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation>Inclinación irregular</translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation>Tamaño de la escritura</translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation>El tamaño de tu escritura indica cuánta importancia te das. Es una medida de la autoestima.</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeña</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estrecha</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>Ancha</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>Irregular</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Espacio entre líneas</translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation>El espacio entre líneas refleja tu sentido de la orientación, tu interés por el orden y el valor que das al tiempo.</translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation>Espacio regular entre líneas</translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation>Espacio amplio entre líneas</translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation>Espacio muy amplio</translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation>Espacio estrecho entre líneas</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>Líneas que se solapan</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Espacio entre palabras</translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation>El espacio entre palabras muestra cuánto te relacionas con tu entorno inmediato.</translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation>Espacios regulares</translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation>Espacios irregulares</translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation>Espacios pequeños</translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation>Espacios grandes</translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation>Espacios muy grandes</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espacio entre letras</translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation>El espacio entre letras muestra cuánto confías en la colaboración de los demás o en tu propia intuición.</translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation>Letras juntas</translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation>Letras separadas</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation>Trazo inicial</translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation>Los trazos iniciales muestran cómo te adaptas a situaciones nuevas y cómo evalúas tu entorno.</translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation>Largo y curvo</translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation>Rígido </translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation>Largo y por debajo de la línea base</translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation>Curvo de derecha a izquierda</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation>Trazo final</translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation>Los trazos finales muestran tu actitud hacia la sociedad y tu verdadera naturaleza.</translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation>Largo, romo y ascendente</translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation>Ascendente y afilado</translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation>Por debajo de la línea base</translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation>Curvo de derecha a izquierda</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Prolongado</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Stems</source>
        <translation>Astas</translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation>Repasadas</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>Con bucle</translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation>Trazo inicial rígido</translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation>Altura de las astas</translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation>Refleja el idealismo.</translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation>Asta normal</translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation>Asta larga</translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation>Asta corta</translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation>Asta abierta</translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation>Presión de la barra</translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation>Muestra la fuerza de voluntad.</translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation>Presión normal</translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation>Presión ligera</translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation>Presión fuerte</translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation>Empieza con presión fuerte y se va afinando</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Altura de la barra</translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation>Indica las metas que quieres alcanzar.</translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation>Barra por encima del asta</translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation>Barra alta</translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation>Barra equilibrada</translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation>Barra baja</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Sin barra</translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation>Longitud de la barra</translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation>Indica el control.</translation>
    </message>
    <message>
        <source>Long </source>
        <translation>Larga </translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Corta</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>More to Left</source>
        <translation>Más hacia la izquierda</translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation>Más hacia la derecha</translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation>El punto de la i</translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation>El punto de la i</translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation>Muestra tu rapidez, el alcance de tu imaginación, tus aspiraciones, tu intelecto y tus ideales.</translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation>Redondo y justo encima del asta</translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation>Redondo y cerca del asta</translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation>Redondo y muy por encima del asta</translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation>Muy ligero</translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation>Punto a la izquierda</translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation>Punto a la derecha</translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation>Punto en forma de círculo</translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation>Punto emborronado</translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation>Sin punto</translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation>La «e» minúscula</translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation>La e minúscula</translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation>Muestra tu cultura, tus gustos y tu amplitud de miras.</translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation>Bucle estrecho</translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation>Bucle ancho</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation>Sin bucle</translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation>«e» griega</translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation>La «m» minúscula</translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation>La m minúscula</translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation>Muestra tu capacidad de comunicación y tu sentido de la responsabilidad.</translation>
    </message>
    <message>
        <source>Uphill Humps</source>
        <translation>Arcos ascendentes</translation>
    </message>
    <message>
        <source>Down Humps</source>
        <translation>Arcos descendentes</translation>
    </message>
    <message>
        <source>Even Humps</source>
        <translation>Arcos iguales</translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation>Arcos redondeados</translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation>Arcos puntiagudos</translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation>La «o» minúscula</translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation>La o minúscula</translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation>Esta letra muestra tu apertura, tu sinceridad y lo hablador que eres.</translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation>Cerrada arriba y sin bucles</translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation>Abierta arriba</translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation>Con un bucle interior</translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation>Asta de la «d» minúscula</translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation>Asta de la d minúscula</translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation>Dice más sobre lo hablador que eres, tu creatividad y tu forma de conducirte.</translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation>Más alta de lo normal</translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation>Puntiaguda</translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation>Asta abierta en dos</translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation>La «g» y la «y» minúsculas</translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation>La g y la y minúsculas</translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation>Muestra tu actitud ante el sexo, el dinero y lo material.</translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation>Bucle triangular</translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation>Bucle redondo y lleno</translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation>Bucle largo y cerrado</translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation>Trazo descendente romo</translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation>Trazo descendente largo</translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation>Bucle abierto</translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation>Arco hacia la izquierda</translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation>Bucle pequeño y apretado</translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation>Bucle ancho y lleno</translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation>La «I» mayúscula</translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation>La I mayúscula</translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation>Es la imagen que tienes de ti. Revela tu ego y el valor que te concedes.</translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation>Un solo trazo</translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation>Trazo inferior más largo</translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation>Trazo superior más largo</translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation>Trazos superior e inferior iguales</translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation>Inclinada a la izquierda</translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation>Inclinada a la derecha</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation>Bucle hinchado</translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation>Bucle desinflado</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation>Muestra cómo quieres que te vean los demás, y si tu yo interior y tu yo exterior son o no el mismo.</translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation>Firma clara</translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation>Firma ilegible</translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation>Firma más pequeña que el texto</translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation>Firma más grande que el texto</translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation>Firma subrayada</translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation>Firma rodeada por un círculo</translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation>Firma tachada</translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation>La barra de la t</translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation>La barra de la t</translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation>Muestra tu fuerza de voluntad y tu determinación para alcanzar tus metas. También muestra el dominio que tienes sobre ti para superar cualquier obstáculo.</translation>
    </message>
    <message>
        <source>Choose one of the following options that suits your handwriting the most.</source>
        <translation>Elige, entre las siguientes opciones, la que mejor se ajuste a tu escritura.</translation>
    </message>
    <message>
        <source>Choose one or more of the following options that suits your handwriting the most.</source>
        <translation>Elige, entre las siguientes opciones, una o varias que mejor se ajusten a tu escritura.</translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation>Todos los pasos tienen las mismas elecciones en ambos resultados.</translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation>Ya no: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Ahora: %1</translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Qué ha cambiado</translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation>Cómo se ha elaborado tu informe de grafología</translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation>En cada uno de los 21 pasos elegiste las imágenes que se parecen a tu letra. Cada imagen elegida aporta al informe una interpretación fija, en el orden de los pasos; no se usa nada más, tampoco tu nombre.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Paso %1: %2</translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation>(primera opción)</translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation>Cómo se ha elaborado tu informe de grafología</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>%n paso se respondió solo con su primera imagen; más abajo aparece marcado con «primera opción». Si la elegiste solo para avanzar, su interpretación dice poco de tu escritura.</numerusform>
            <numerusform>%n pasos se respondieron solo con su primera imagen; más abajo aparecen marcados con «primera opción». Si las elegiste solo para avanzar, sus interpretaciones dicen poco de tu escritura.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation>«%1» falta, no es un texto o es demasiado largo</translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation>«sex» no es ni Male ni Female ni está vacío</translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation>no contiene las elecciones de los %1 pasos</translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation>el paso %1 no contiene una elección válida entre sus opciones</translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation>no contiene las interpretaciones de los %1 pasos</translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation>las interpretaciones de un paso no son una lista</translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation>una interpretación no es un texto</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Grafología</translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation>Comparar resultados de grafología</translation>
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
        <translation>Formato de texto enriquecido | *.rtf </translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Informe de Vell Graphology</translation>
    </message>
</context>
<context>
    <name>GraphologyResultPage</name>
    <message>
        <source>Vell Free Graphology Result</source>
        <translation>Vell Free Graphology: resultado</translation>
    </message>
    <message>
        <source>Graphology result</source>
        <translation>Resultado de grafología</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>¿Cómo se ha &amp;calculado esto?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation>Analizar mi letra otra vez</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation>%1. Haz clic aquí para visitar %2 ahora.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation>Elige una o varias opciones</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Formato de texto enriquecido | *.rtf </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Informe de Vell Graphology</translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation>Conservar este resultado</translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation>Este resultado está conservado</translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation>Este resultado está pendiente de conservarse</translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation>Este resultado no está conservado</translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation>Este resultado se conserva en este equipo.</translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation>Este resultado se conservará en cuanto se pueda escribir el archivo de resultados.</translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation>Este resultado no se conserva, aunque los resultados sí se conservan en este equipo.</translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation>Este resultado no se conserva. Marca la casilla para conservarlo en este equipo, junto con los resultados que vengan.</translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation>A partir de ahora no se conservará ningún resultado. ¿Eliminar los resultados conservados hasta ahora en este equipo (%1)?</translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation>Lo que se conservó de tu test sin terminar (%1) no es válido para este test, así que no se puede continuar. Se ha apartado en %2 y el test empieza de nuevo.</translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation>La última vez dejaste este test sin terminar.</translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation>Continuar donde lo dejaste (%1)</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <extracomment>Title of the dialog that lists the languages the program can show its texts in.</extracomment>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Languages</source>
        <extracomment>Name a screen reader gives the list of languages in that dialog.</extracomment>
        <translation>Idiomas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>This is Vell Forum&apos;s first comprehensive personality test. Knowing your personality helps you become a better person and perform better in life. These psychological tests should only be used as a guideline and not taken as the ultimate solution.</source>
        <translation>Este es el primer test de personalidad completo de Vell Forum. Conocer tu personalidad te ayuda a ser mejor persona y a desenvolverte mejor en la vida. Estos tests psicológicos deben usarse solo como orientación, no como la solución definitiva.</translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation>Conservación de resultados</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Grafología</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Icono de %1</translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation>Te damos la bienvenida a Vell Vevivizared Ovor Ideve</translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation>Vell Vevivizared Ovor Ideve reúne los siguientes programas:</translation>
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
        <translation>Haz clic en el programa que prefieras para hacer el test.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Añade la marca de tu sitio web a este programa.  Aumenta la fidelidad y el tráfico de tu sitio. Pon aquí el nombre de tu sitio y  su enlace. Consulta la «Ayuda» para más detalles.    Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>¿Salir y perder tus respuestas?</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ay&amp;uda en línea</translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation>Visítanos en línea</translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation>Buscar actualizaciones del programa</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones del programa</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>A&amp;cerca del programa</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones del programa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation>Mis &amp;resultados...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation>Acerca de estos &amp;tests</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Gana dinero en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Start a Test</source>
        <translation>&amp;Empezar un test</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>&amp;Enneagram</source>
        <translation>&amp;Eneagrama</translation>
    </message>
    <message>
        <source>&amp;Graphology</source>
        <translation>&amp;Grafología</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <extracomment>Help menu: opens a list of the languages the program can show its texts in.</extracomment>
        <translation>Cambiar el &amp;idioma de la aplicación...</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>rojo anaranjado</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation>marrón rojizo oscuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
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
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Recuerda responder a cada pregunta con la mayor sinceridad posible.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Quizás</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation>Tecla %1 o %2</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Answer with %1, %2, %3 or %4, %5, %6</source>
        <translation>Responde con %1, %2, %3 o con %4, %5, %6</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Enter or Alt+N</source>
        <translation>Intro o Alt+S</translation>
    </message>
    <message>
        <source>All %1 answered — press Next to see your result</source>
        <translation>Has respondido las %1 preguntas: pulsa «Siguiente» para ver tu resultado</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>Es una tubería con nombre, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>Es un dispositivo, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>Es un socket, no un archivo normal.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>No se puede leer.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation>Informe generado por %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation>No se ha podido imprimir el informe porque no hay ninguna impresora predeterminada configurada.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation>No se ha podido imprimir el informe en %1.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation>No se ha podido imprimir el informe porque el servidor de impresión %1 dejó de responder.</translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation>No se puede imprimir el informe ahora porque todavía se está imprimiendo otro.</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <translation>Enviado a la impresora %1</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>No se ha podido guardar el informe como
%1

%2</translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation>El servidor de impresión rechazó el trabajo.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La impresora informó de un error.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>Es una tubería con nombre, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>Es un dispositivo, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>Es un socket, no un archivo normal.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Show as kept</source>
        <extracomment>A check box on a reopened report: on, the report reads word for word as it was when the result was kept; off, it is written anew from the kept answers in the language the program speaks now.</extracomment>
        <translation>Mostrar tal como se conservó</translation>
    </message>
    <message>
        <source>Report language</source>
        <extracomment>The list on a report window that writes the report in another language, whatever the program speaks.</extracomment>
        <translation>Idioma del informe</translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation>«%1» no es ningún test de este programa</translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation>El resultado %1 de %2 (%3, terminado el %4) se rechaza: %5.</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Thanks for taking the Vell Free Color Test!! The displayed results tell you more about your personality and circumstances. This test is an accurate personality self-analysis tool. It makes you aware of your situations in life so that you can choose to take the right remedial measures.</source>
        <translation>¡Gracias por hacer el Vell Free Color Test! Los resultados que ves te dicen más sobre tu personalidad y tus circunstancias. Este test es una herramienta precisa de autoanálisis de la personalidad. Te hace consciente de tus situaciones en la vida para que puedas elegir las medidas adecuadas para remediarlas.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation>&amp;Ver el informe completo</translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>¿Cómo se ha &amp;calculado esto?</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Sección anterior</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Sección siguiente</translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation>Resultado del test de colores</translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation>Informe completo: </translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation>Tus objetivos deseados</translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation>1. Tus objetivos deseados: esta sección trata de cómo quieres ver realmente tu situación presente. Es el entorno idealizado en el que te gustaría vivir y trabajar.</translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation>Tus objetivos deseados: </translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation>Tu situación actual</translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Tu situación actual: esta sección trata de las condiciones reales en las que vives en este momento, te gusten o no.</translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation>Tu situación actual: </translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation>Tus características contenidas</translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation>3. Tus características contenidas: esta sección describe de qué maneras reprimes conscientemente tus tendencias naturales, de acuerdo con la situación en la que te encuentras.</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation>Tus características contenidas: </translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation>Tus características rechazadas</translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation>4. Tus características rechazadas: describe el sentimiento negativo que surge en tu interior por tener que reprimir a la fuerza tus deseos naturales en tu situación actual.</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation>Tus características rechazadas: </translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation>Tu problema real</translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation>5. Tu problema real: esta última sección describe el problema básico o de fondo que surge en tu vida, seas consciente de él o no. Se aconseja tomar las medidas adecuadas para alcanzar un equilibrio armonioso con las condiciones actuales.</translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation>Tu problema real: </translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Tu situación actual: esta sección trata de las condiciones reales en las que vives en este momento, te gusten o no.</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Tus resultados no se pueden conservar en %1: %2 Se deja tal como está; no se conservará nada hasta que se quite de ahí.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Tus resultados no se pueden conservar en %1: a su lado, %2 estorba. %3 Se deja tal como está; no se conservará nada hasta que se quite de ahí.</translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation>crear la carpeta de</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>Creating</source>
        <translation>crear</translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation>Tus resultados conservados en %1 están dañados y no se pueden apartar; no se conserva nada.</translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation>En lugar de tus resultados conservados, %1 contenía una base de datos de otro programa. Se ha apartado sin cambios como %2, y a partir de ahora tus resultados se conservan en un archivo nuevo.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation>Tus resultados conservados en %1 estaban dañados. El archivo se ha apartado como %2, y a partir de ahora tus resultados se conservan en un archivo nuevo.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>abrir</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation>Es una base de datos de otro programa.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation>Tus resultados conservados en %1 los escribió una versión más reciente de este programa. Se muestran, pero no se modifican, y no se conserva en ellos nada nuevo.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>comprobar</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation>No ha sido posible %1 tus resultados conservados en %2: %3. Lo que se conservó antes sigue como estaba.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation>Tus resultados conservados en %1 los escribió una versión más reciente de este programa; no se modifica nada en ellos.</translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation>conservar un resultado en</translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation>importar resultados en</translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation>eliminar resultados de</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>compactar</translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation>conservar un test sin terminar en</translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation>eliminar un test sin terminar de</translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation>apartar un test sin terminar en</translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation>tiene demasiados niveles de anidamiento</translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation>contiene un texto de más de %1 caracteres</translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation>contiene una lista demasiado larga</translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation>tiene demasiadas entradas</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>contiene un nombre demasiado largo</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>«%1» falta o no es un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>«%1» falta o no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>«%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation>«headline» tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation>«report» tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation>«%1» está fuera de rango: %2</translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation>«test» está vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation>«%1» no es una fecha y hora en UTC (ISO 8601)</translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation>una hora no es una fecha y hora ISO 8601</translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation>No es un archivo JSON (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation>No es un archivo de resultados exportados de este programa.</translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation>Su versión de formato falta o no es un número entero.</translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation>Lo escribió una versión más reciente de este programa, en la versión de formato %1; esta lee la versión %2.</translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation>No tiene lista de resultados.</translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation>No se puede leer el resultado %1 de %2: %3.</translation>
    </message>
    <message>
        <source>&quot;language&quot; is not one of the program&apos;s languages</source>
        <translation>«language» no es uno de los idiomas del programa</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Exported results (*.json)</source>
        <translation>Resultados exportados (*.json)</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Mis resultados</translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation>&amp;Conservar mis resultados en este equipo</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation>Mostrar los resultados de</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todos los tests</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Resultados conservados</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>Com&amp;parar</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>¿Cómo se ha calcula&amp;do esto?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>Eliminar &amp;todo</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>Exportar &amp;seleccionados...</translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation>E&amp;xportar todos...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>%n resultado conservado</numerusform>
            <numerusform>%n resultados conservados</numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation>Esta versión del programa no puede mostrar resultados del test «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>¿Eliminar de este equipo el resultado seleccionado (%n)? No se podrá recuperar.</numerusform>
            <numerusform>¿Eliminar de este equipo los %n resultados seleccionados? No se podrán recuperar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation>¿Eliminar todos los resultados conservados en este equipo y cualquier test sin terminar? No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation>Hay copias de archivos de resultados dañados o de otros programas que se apartaron antes y que siguen en este equipo:
%1
¿Eliminarlas también? No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation>Algunas no se han podido eliminar:
%1</translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation>No hay resultados que exportar.</translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation>Exportar tus resultados</translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation>No se han podido exportar tus resultados a %1: %2</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importar resultados</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation>Ocupa más de %1 MB, más que cualquier archivo de resultados exportados.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation>%1 no se ha importado y no se conserva nada de él. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>%n resultado nuevo importado de %1; los demás ya estaban conservados.</numerusform>
            <numerusform>%n resultados nuevos importados de %1; los demás ya estaban conservados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare the two selected results</source>
        <translation>Comparar los dos resultados seleccionados</translation>
    </message>
    <message>
        <source>Select two results of the same test to compare</source>
        <translation>Selecciona dos resultados del mismo test para compararlos</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
La carpeta no existe.
Comprueba la ruta y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation>%1
Este archivo es de solo lectura.
Vuelve a intentarlo con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation>Rellena los siguientes datos para obtener el análisis de tu letra. Los campos marcados con * son obligatorios.</translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation>* Escribe tu nombre:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation>* Escribe tus apellidos:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation>Indica tu sexo:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation>Analizar mi letra</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Escribe tu nombre, por favor</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Escribe tus apellidos, por favor</translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation>No se han podido leer las interpretaciones de la escritura, así que el test no puede empezar.

%1</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>¿Salir y perder tus respuestas?</translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation>¿Empezar de nuevo y perder este resultado?</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización disponible para este programa<byte value="xd"/>¿Quieres comprobarlo?</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation>Vell Forum, el foro de debate sobre personalidad más popular de internet</translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation>%1. Visita %2 ahora</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Haz clic aquí para visitar %1 ahora</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en internet y gana dinero en línea. Consigue este programa con la marca de tu sitio web.</translation>
    </message>
</context>
</TS>
