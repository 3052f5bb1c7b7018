<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Vell Vevivizared Ovor Ideve is a combination personality test suite. This comprises of the color test, graphology test and enneagram test to help a person know more about his / her personality.</source>
        <translation>Vell Vevivizared Ovor Ideve é um conjunto de testes de personalidade. Ele reúne o Teste das Cores, o teste de grafologia e o teste do eneagrama para ajudar você a conhecer melhor a sua personalidade.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Clique aqui para visitar %1</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui para saber mais.</translation>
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
        <translation>Um convite à reflexão sobre si mesmo, não um diagnóstico nem uma forma de julgar alguém; nada do que você digita sai deste computador. &lt;a href=&quot;#about&quot;&gt;Sobre estes testes&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>AboutTestsBox</name>
    <message>
        <source>About These Tests</source>
        <translation>Sobre estes testes</translation>
    </message>
    <message>
        <source>About these tests</source>
        <translation>Sobre estes testes</translation>
    </message>
</context>
<context>
    <name>ColorComparison</name>
    <message>
        <source>No pair key changed: both results read the same.</source>
        <translation>Nenhuma chave de par mudou: os dois resultados dizem o mesmo.</translation>
    </message>
    <message>
        <source>Pair keys that changed:</source>
        <translation>Chaves de par que mudaram:</translation>
    </message>
    <message>
        <source>first choice</source>
        <translation>primeira escolha</translation>
    </message>
    <message>
        <source>second choice</source>
        <translation>segunda escolha</translation>
    </message>
    <message>
        <source>%1: %2 became %3</source>
        <translation>%1: %2 passou a ser %3</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Antes:</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>Agora:</translation>
    </message>
</context>
<context>
    <name>ColorComparisonView</name>
    <message>
        <source>%1, first choice</source>
        <translation>%1, primeira escolha</translation>
    </message>
    <message>
        <source>%1, second choice</source>
        <translation>%1, segunda escolha</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>O que mudou</translation>
    </message>
</context>
<context>
    <name>ColorExplanation</name>
    <message>
        <source>your first ranking</source>
        <translation>sua primeira ordenação</translation>
    </message>
    <message>
        <source>your second ranking</source>
        <translation>sua segunda ordenação</translation>
    </message>
    <message>
        <source>How your color result was worked out</source>
        <translation>Como se chegou ao seu resultado no Teste das Cores</translation>
    </message>
    <message>
        <source>You ranked the eight colors twice, from the one you liked most to the one you liked least, with a minute&apos;s wait between. Each section of your result looks at two places in each ranking: the two colors that stand there pick the section&apos;s text, one text from each ranking.</source>
        <translation>Você ordenou as oito cores duas vezes, da que mais gostou à que menos gostou, com um minuto de espera entre as duas vezes. Cada seção do seu resultado olha para duas posições de cada ordenação: as duas cores que estão ali escolhem o texto da seção, um texto para cada ordenação.</translation>
    </message>
    <message>
        <source>Your two rankings</source>
        <translation>Suas duas ordenações</translation>
    </message>
    <message>
        <source>Place %1:</source>
        <translation>Posição %1:</translation>
    </message>
    <message>
        <source>first</source>
        <translation>na primeira,</translation>
    </message>
    <message>
        <source>second</source>
        <translation>na segunda,</translation>
    </message>
    <message>
        <source>Where each section comes from</source>
        <translation>De onde vem cada seção</translation>
    </message>
    <message>
        <source>Places %1 and %2 of %3: </source>
        <translation>Posições %1 e %2 em %3: </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>How far your second ranking moved from the first</source>
        <translation>Quanto a sua segunda ordenação se afastou da primeira</translation>
    </message>
    <message>
        <source>Both rankings are the same: every color kept its place, so each section shows the same text twice. The wait is there so that the second ranking is made afresh rather than from memory; the same order twice can mean your liking is settled, or that the first ranking was remembered.</source>
        <translation>As duas ordenações são iguais: cada cor manteve a sua posição, por isso cada seção mostra o mesmo texto duas vezes. A espera existe para que a segunda ordenação seja feita de novo, e não de memória; a mesma ordem duas vezes pode significar que a sua preferência é firme, ou que você se lembrou da primeira ordenação.</translation>
    </message>
    <message numerus="yes">
        <source>%n color(s) changed place between the rankings. The wait is there so that the second ranking is made afresh rather than from memory; the further the colors moved, the more the two texts of a section may differ.</source>
        <translation>
            <numerusform>%n cor mudou de posição entre as ordenações. A espera existe para que a segunda ordenação seja feita de novo, e não de memória; quanto mais as cores se deslocaram, mais os dois textos de uma seção podem diferir.</numerusform>
            <numerusform>%n cores mudaram de posição entre as ordenações. A espera existe para que a segunda ordenação seja feita de novo, e não de memória; quanto mais as cores se deslocaram, mais os dois textos de uma seção podem diferir.</numerusform>
        </translation>
    </message>
    <message>
        <source>: stayed at place %1</source>
        <translation>: ficou na posição %1</translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 down to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: desceu da posição %1 para a posição %2 (%n posição)</numerusform>
            <numerusform>: desceu da posição %1 para a posição %2 (%n posições)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>: from place %1 up to place %2 (%n place(s))</source>
        <translation>
            <numerusform>: subiu da posição %1 para a posição %2 (%n posição)</numerusform>
            <numerusform>: subiu da posição %1 para a posição %2 (%n posições)</numerusform>
        </translation>
    </message>
    <message>
        <source>How Your Color Result Was Worked Out</source>
        <translation>Como se chegou ao seu resultado no Teste das Cores</translation>
    </message>
</context>
<context>
    <name>ColorKeeping</name>
    <message>
        <source>Favourite %1, rejected %2</source>
        <translation>Preferida: %1; rejeitada: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ranking of the %2 colours</source>
        <translation>&quot;%1&quot; não é uma ordenação das %2 cores</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not one of the eight colours, or one twice</source>
        <translation>&quot;%1&quot; contém um valor que não é uma das oito cores, ou uma cor repetida</translation>
    </message>
    <message>
        <source>its pair keys are not those its rankings give</source>
        <translation>as suas chaves de par não são as que as suas ordenações dão</translation>
    </message>
    <message>
        <source>Color Test</source>
        <translation>Teste das Cores</translation>
    </message>
    <message>
        <source>Compare Color Test Results</source>
        <translation>Comparar resultados do Teste das Cores</translation>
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
        <translation>Relatório do Teste das Cores</translation>
    </message>
    <message>
        <source>Save Your Color Test Result</source>
        <translation>Salvar seu resultado do Teste das Cores</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Rich Text Format | *.rtf</translation>
    </message>
    <message>
        <source>Vell Color Test report</source>
        <translation>Relatório do Vell Color Test</translation>
    </message>
</context>
<context>
    <name>ColorTestWindow</name>
    <message>
        <source>Now repeat the color test again. We are making you wait for 60 seconds before you can take the test again so that you do not remember your previous sequence of choices. This is very important so that you can be assured of an accurate analysis.</source>
        <translation>Agora repita o Teste das Cores. Pedimos que você espere 60 segundos antes de fazer o teste de novo, para que não se lembre da sequência das suas escolhas anteriores. Isso é muito importante para garantir uma análise precisa.</translation>
    </message>
    <message>
        <source>After waiting for 60 seconds please select the colors again without trying to remember your previous choices. Choose again from the most preferred to the least preferred colors.</source>
        <translation>Depois de esperar 60 segundos, escolha as cores de novo, sem tentar se lembrar das suas escolhas anteriores. Escolha outra vez da cor de que você mais gosta à de que menos gosta.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Click on Display Results to see the results of your color test.</source>
        <translation>Clique em Mostrar resultado para ver o resultado do seu Teste das Cores.</translation>
    </message>
    <message>
        <source>Vell Color Test</source>
        <translation>Vell Color Test</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Clique aqui para visitar %2 agora</translation>
    </message>
    <message>
        <source>Vell Free Color Test Software helps one understand their personality and situations. There are no right or wrong answers for this test. The test results will change as your personality changes with time. </source>
        <translation>O Vell Free Color Test Software ajuda você a entender a sua personalidade e as suas circunstâncias. Neste teste não há respostas certas ou erradas. O resultado do teste muda à medida que a sua personalidade muda com o tempo. </translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Start the color test again</source>
        <translation>Começar o Teste das Cores de novo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Select the below colors one by one. Choose the colors that you like best without relating them to clothes, curtains, cars or other things. </source>
        <translation>Escolha as cores abaixo uma a uma. Escolha as cores de que você mais gosta sem associá-las a roupas, cortinas, carros ou outras coisas. </translation>
    </message>
    <message>
        <source>Select the chosen color by clicking on the color.</source>
        <translation>Clique na cor para escolhê-la.</translation>
    </message>
    <message>
        <source>Colour to rank</source>
        <translation>Cor a ordenar</translation>
    </message>
    <message>
        <source>Continue Color Quiz in</source>
        <translation>Continuar o Teste das Cores em</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Both rankings done</source>
        <translation>As duas ordenações estão prontas</translation>
    </message>
    <message>
        <source>Waiting before the second ranking</source>
        <translation>Aguardando antes da segunda ordenação</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Mostrar resultado</translation>
    </message>
    <message>
        <source>the second ranking</source>
        <translation>a segunda ordenação</translation>
    </message>
    <message>
        <source>%1 or %2 picks this color; %3 and %4 move to the next</source>
        <translation>%1 ou %2 escolhe esta cor; %3 e %4 passam para a próxima</translation>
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
        <translation>%1, %2: %3 por cento</translation>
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
        <translation>Comparar resultados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Enneagram</name>
    <message>
        <source>Full-Brand Options</source>
        <translation>Opções de marca própria</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrada</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Pergunta %1 de 54</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>A ASA é o tipo de personalidade que fica de um dos lados do tipo obtido e que influencia muito a personalidade da pessoa.</translation>
    </message>
    <message>
        <source>Questions-Answers</source>
        <translation>Perguntas e respostas</translation>
    </message>
    <message>
        <source>Your Vudidorovov Type is %1</source>
        <translation>Seu tipo Vudidorovov: %1</translation>
    </message>
    <message>
        <source>Your Wing is %1</source>
        <translation>Sua asa: %1</translation>
    </message>
    <message>
        <source>Vudidorovov Type: </source>
        <translation>Tipo Vudidorovov: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Nome da asa: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Descrição da asa: </translation>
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
        <translation>O seu tipo mudou de %1 para %2.</translation>
    </message>
    <message>
        <source>Your type stayed %1; its wing changed from %2 to %3.</source>
        <translation>O seu tipo continuou sendo %1; a asa, antes %2, agora é %3.</translation>
    </message>
    <message>
        <source>Nothing changed: your type, its wing and all nine scores are as before.</source>
        <translation>Nada mudou: o seu tipo, a asa e as nove pontuações estão como antes.</translation>
    </message>
    <message>
        <source>Your type and its wing stayed the same; the score of type %1 moved most, from %2% to %3%.</source>
        <translation>O seu tipo e a asa continuaram os mesmos; a pontuação que mais mudou foi a do tipo %1, de %2% para %3%.</translation>
    </message>
</context>
<context>
    <name>EnneagramComparisonView</name>
    <message>
        <source>%1: type %2 (%3), wing %4</source>
        <translation>%1: tipo %2 (%3), asa %4</translation>
    </message>
    <message>
        <source>Scores of both results, type by type</source>
        <translation>Pontuações dos dois resultados, tipo por tipo</translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation>Mais antigo: %1</translation>
    </message>
    <message>
        <source>Later: %1</source>
        <translation>Mais recente: %1</translation>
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
        <translation>1 ponto</translation>
    </message>
    <message>
        <source>half a point</source>
        <translation>meio ponto</translation>
    </message>
    <message>
        <source>no points</source>
        <translation>nenhum ponto</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Why %1</source>
        <translation>Por que o %1</translation>
    </message>
    <message>
        <source>It scored highest, %1 of 6. The next best was %2 with %3: %4 point(s) behind.</source>
        <translation>Foi o tipo com a maior pontuação, %1 de 6. O segundo foi o %2, com %3: %4 ponto(s) atrás.</translation>
    </message>
    <message numerus="yes">
        <source>It shares the highest score, %1 of 6, with %n other type(s) (%2). When scores tie, the type with the higher number is shown, so it was chosen over %3, which would otherwise have come next.</source>
        <translation>
            <numerusform>Divide a maior pontuação, %1 de 6, com %n outro tipo (%2). Em caso de empate, mostra-se o tipo de número mais alto; por isso ele foi escolhido em vez do %3, que de outra forma viria em seguida.</numerusform>
            <numerusform>Divide a maior pontuação, %1 de 6, com %n outros tipos (%2). Em caso de empate, mostra-se o tipo de número mais alto; por isso ele foi escolhido em vez do %3, que de outra forma viria em seguida.</numerusform>
        </translation>
    </message>
    <message>
        <source>A tie means your answers lean no more to one of these types than to the others: reading the descriptions of all of them may tell you more than the one shown.</source>
        <translation>Um empate significa que as suas respostas não pendem mais para um desses tipos do que para os outros: ler as descrições de todos eles pode dizer mais a você do que a descrição mostrada.</translation>
    </message>
    <message>
        <source>The wing</source>
        <translation>A asa</translation>
    </message>
    <message>
        <source>The wing is the neighbour of your type on the circle of nine that scored higher. Your type&apos;s neighbours are %1, with %2, and %3, with %4.</source>
        <translation>A asa é o vizinho do seu tipo no círculo dos nove que teve a maior pontuação. Os vizinhos do seu tipo são o %1, com %2, e o %3, com %4.</translation>
    </message>
    <message>
        <source>They scored the same, so neither leans more: the wing is balanced between them.</source>
        <translation>Os dois tiveram a mesma pontuação, portanto nenhum pesa mais: a asa fica equilibrada entre eles.</translation>
    </message>
    <message>
        <source>%1 scored %2 more, so it is the wing.</source>
        <translation>Com %2 a mais, o %1 é a asa.</translation>
    </message>
    <message>
        <source>How your enneagram result was worked out</source>
        <translation>Como se chegou ao seu resultado no eneagrama</translation>
    </message>
    <message>
        <source>Each of the 54 questions counts for one of the nine types, six questions each. An answer that fits the type adds a point, “May Be” adds half a point, and the other answer adds nothing, so every type scores from 0 to 6. The chart shows each score as a share of 6.</source>
        <translation>Cada uma das 54 perguntas conta para um dos nove tipos, seis perguntas para cada tipo. Uma resposta que combina com o tipo soma um ponto, “Talvez” soma meio ponto e a outra resposta não soma nada, de modo que cada tipo tem de 0 a 6 pontos. O gráfico mostra cada pontuação como uma fração de 6.</translation>
    </message>
    <message>
        <source>Your nine scores</source>
        <translation>Suas nove pontuações</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 of 6 (%4%)</source>
        <translation>Tipo %1, %2: %3 de 6 (%4%)</translation>
    </message>
    <message>
        <source>The six questions of %1</source>
        <translation>As seis perguntas do %1</translation>
    </message>
    <message>
        <source>You answered %1, which fits this type: %2.</source>
        <translation>Você respondeu %1, o que combina com este tipo: %2.</translation>
    </message>
    <message>
        <source>You answered %1: %2.</source>
        <translation>Você respondeu %1: %2.</translation>
    </message>
    <message>
        <source>You answered %1; %2 fits this type: %3.</source>
        <translation>Você respondeu %1; %2 é o que combina com este tipo: %3.</translation>
    </message>
    <message>
        <source>How Your Enneagram Result Was Worked Out</source>
        <translation>Como se chegou ao seu resultado no eneagrama</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Vell Enneagram Software is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. Vell Enneagram Software uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations.</source>
        <translation>O Vell Enneagram Software é um programa excelente e enriquecedor que ajuda as pessoas a entender o seu tipo de personalidade e a analisar a sua natureza. Ele revela a sua personalidade dominante, ajudando você nas suas relações e na sua profissão. Ele ajuda as pessoas a entender as suas relações com os outros, criando laços muito mais fortes entre elas. O Vell Enneagram Software usa os 9 tipos de personalidade distintos e mostra como esses tipos reagem e se comportam em situações felizes e estressantes.</translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Há 54 perguntas a responder para identificar o seu tipo de personalidade.</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Faça o teste agora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>question %1 of %2</source>
        <translation>pergunta %1 de %2</translation>
    </message>
</context>
<context>
    <name>EnneagramKeeping</name>
    <message>
        <source>Type %1, %2; wing: %3</source>
        <translation>Tipo %1, %2; asa: %3</translation>
    </message>
    <message>
        <source>it does not hold %1 answers (yes, no or may be) to the %1 questions, each question once</source>
        <translation>não contém %1 respostas (sim, não ou talvez) às %1 perguntas, uma para cada pergunta</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; is not what its answers give</source>
        <translation>o seu &quot;%1&quot; não é o que as suas respostas dão</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Compare Enneagram Results</source>
        <translation>Comparar resultados do eneagrama</translation>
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
        <translation>Relatório do eneagrama</translation>
    </message>
    <message>
        <source>Save Your Enneagram Result ....</source>
        <translation>Salvar seu resultado do eneagrama ....</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Rich Text Format | *.rtf </translation>
    </message>
    <message>
        <source>Vell Enneagram report</source>
        <translation>Relatório do Vell Enneagram</translation>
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
        <translation>Resultado do teste do eneagrama</translation>
    </message>
    <message>
        <source>S&amp;tart Again</source>
        <translation>Começar &amp;de novo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Como se c&amp;hegou a este resultado?</translation>
    </message>
    <message>
        <source>Enneagram test result</source>
        <translation>Resultado do teste do eneagrama</translation>
    </message>
    <message>
        <source>%1, %2 percent</source>
        <translation>%1, %2 por cento</translation>
    </message>
</context>
<context>
    <name>ExplainWindow</name>
    <message>
        <source>How Was This Worked Out?</source>
        <translation>Como se chegou a este resultado?</translation>
    </message>
    <message>
        <source>How the result was worked out</source>
        <translation>Como se chegou ao resultado</translation>
    </message>
    <message>
        <source>Save the Explanation</source>
        <translation>Salvar a explicação</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf</source>
        <translation>Rich Text Format | *.rtf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>%1, step %2 of %3</source>
        <translation>%1, etapa %2 de %3</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <source>View Result</source>
        <translation>Ver resultado</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Próximo &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>Features</name>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>The margins indicate your tolerance and desire for esteem. They reveal the place that you desire to occupy and the place you currently occupy.</source>
        <translation>As margens indicam a sua tolerância e o seu desejo de ser estimado. Elas revelam o lugar que você deseja ocupar e o lugar que ocupa hoje.</translation>
    </message>
    <message>
        <source>Wide Left Margin</source>
        <translation>Margem esquerda larga</translation>
    </message>
    <message>
        <source>Wide Right Margin</source>
        <translation>Margem direita larga</translation>
    </message>
    <message>
        <source>Narrow to Wider Right Margin</source>
        <translation>Margem direita que se alarga</translation>
    </message>
    <message>
        <source>Narrow to Wider Left Margin</source>
        <translation>Margem esquerda que se alarga</translation>
    </message>
    <message>
        <source>Even Margins All Around</source>
        <translation>Margens uniformes</translation>
    </message>
    <message>
        <source>Wide Upper Margin</source>
        <translation>Margem superior larga</translation>
    </message>
    <message>
        <source>Wide Lower Margin</source>
        <translation>Margem inferior larga</translation>
    </message>
    <message>
        <source>No Margins</source>
        <translation>Sem margens</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>The slant of your writing shows your emotional nature and your personality. This shows the connection between the writer&apos;s inner and outer world.</source>
        <translation>A inclinação da sua escrita mostra a sua natureza emocional e a sua personalidade. Ela mostra a ligação entre o mundo interior e o mundo exterior de quem escreve.</translation>
    </message>
    <message>
        <source>Vertical Slant</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Moderate Left Slant</source>
        <translation>Inclinação moderada à esquerda</translation>
    </message>
    <message>
        <source>Extreme Left Slant</source>
        <translation>Inclinação extrema à esquerda</translation>
    </message>
    <message>
        <source>Moderate Right Slant</source>
        <translation>Inclinação moderada à direita</translation>
    </message>
    <message>
        <source>Extreme Right Slant</source>
        <translation>Inclinação extrema à direita</translation>
    </message>
    <message>
        <source>Irregular Slant</source>
        <translation>Inclinação irregular</translation>
    </message>
    <message>
        <source>Size of the Writing</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <source>The size of your writing indicates the projection of your self-importance. It is a measure of self-esteem.</source>
        <translation>O tamanho da sua letra indica a importância que você atribui a si mesmo. É uma medida da autoestima.</translation>
    </message>
    <message>
        <source>Tall</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequena</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estreita</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>Larga</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>Irregular</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Espaçamento entre linhas</translation>
    </message>
    <message>
        <source>Line spacing is a reflection of your sense of direction, concern for order and valuation of time.</source>
        <translation>O espaçamento entre linhas reflete o seu senso de direção, a sua preocupação com a ordem e o valor que você dá ao tempo.</translation>
    </message>
    <message>
        <source>Even Line Spacing</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Wide Line Spacing</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Very Wide Spacing</source>
        <translation>Muito largo</translation>
    </message>
    <message>
        <source>Narrow Line Spacing</source>
        <translation>Estreito</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>Linhas que se sobrepõem</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Espaçamento entre palavras</translation>
    </message>
    <message>
        <source>Spacing between words shows how much you relate to your immediate world.</source>
        <translation>O espaçamento entre palavras mostra o quanto você se relaciona com o mundo à sua volta.</translation>
    </message>
    <message>
        <source>Even Spaces</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Uneven Spaces</source>
        <translation>Irregular</translation>
    </message>
    <message>
        <source>Small Spaces</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Large Spaces</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Very Large Spaces</source>
        <translation>Muito grande</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaçamento entre letras</translation>
    </message>
    <message>
        <source>The spacing between letters shows how much you rely on other people&apos;s cooperation or your own intuition.</source>
        <translation>O espaçamento entre letras mostra o quanto você conta com a cooperação dos outros ou com a sua própria intuição.</translation>
    </message>
    <message>
        <source>Close Spaced</source>
        <translation>Apertado</translation>
    </message>
    <message>
        <source>Wide Spaced</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Beginning Stroke</source>
        <translation>Traço inicial</translation>
    </message>
    <message>
        <source>Beginning strokes show how you adjust yourself to new situations and assess the surrounding.</source>
        <translation>Os traços iniciais mostram como você se adapta a situações novas e avalia o ambiente.</translation>
    </message>
    <message>
        <source>Long &amp; Curved</source>
        <translation>Longo e curvo</translation>
    </message>
    <message>
        <source>Unbending </source>
        <translation>Rígido </translation>
    </message>
    <message>
        <source>Long &amp; Below Baseline Stroke</source>
        <translation>Longo e abaixo da linha de base</translation>
    </message>
    <message>
        <source>Curved Right to Left</source>
        <translation>Curvo da direita para a esquerda</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Ending Stroke</source>
        <translation>Traço final</translation>
    </message>
    <message>
        <source>The ending strokes show your attitude towards society and your real nature.</source>
        <translation>Os traços finais mostram a sua atitude diante da sociedade e a sua verdadeira natureza.</translation>
    </message>
    <message>
        <source>Long, Blunt &amp; Upward-tending</source>
        <translation>Longo, rombudo e ascendente</translation>
    </message>
    <message>
        <source>Upward-tending &amp; Tapered</source>
        <translation>Ascendente e afilado</translation>
    </message>
    <message>
        <source>High Reaching</source>
        <translation>Muito alto</translation>
    </message>
    <message>
        <source>Below Baseline</source>
        <translation>Abaixo da linha de base</translation>
    </message>
    <message>
        <source>Curving from Right to Left</source>
        <translation>Curvo da direita para a esquerda</translation>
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
        <translation>Hastes</translation>
    </message>
    <message>
        <source>Retraced</source>
        <translation>Retraçada</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>Com laço</translation>
    </message>
    <message>
        <source>Inflexible Beginning Stroke</source>
        <translation>Traço inicial rígido</translation>
    </message>
    <message>
        <source>Stem Height</source>
        <translation>Altura da haste</translation>
    </message>
    <message>
        <source>This reflects idealism.</source>
        <translation>Reflete o idealismo.</translation>
    </message>
    <message>
        <source>Normal Stem</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Long Stem</source>
        <translation>Longa</translation>
    </message>
    <message>
        <source>Short Stem</source>
        <translation>Curta</translation>
    </message>
    <message>
        <source>Spread-out Stem</source>
        <translation>Aberta</translation>
    </message>
    <message>
        <source>Bar Pressure</source>
        <translation>Pressão da barra</translation>
    </message>
    <message>
        <source>This shows willpower.</source>
        <translation>Mostra a força de vontade.</translation>
    </message>
    <message>
        <source>Normal Pressure</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Light Pressure</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Heavy Pressure</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Starts with Heavy Pressure but tapers out</source>
        <translation>Começa forte e vai se afinando</translation>
    </message>
    <message>
        <source>Bar Height</source>
        <translation>Altura da barra</translation>
    </message>
    <message>
        <source>This indicates goals to be achieved.</source>
        <translation>Indica as metas a alcançar.</translation>
    </message>
    <message>
        <source>Bar Above Stem</source>
        <translation>Acima da haste</translation>
    </message>
    <message>
        <source>High Bar</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Balanced Bar</source>
        <translation>Equilibrada</translation>
    </message>
    <message>
        <source>Low Bar</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Length of Crossing</source>
        <translation>Comprimento do corte</translation>
    </message>
    <message>
        <source>This indicates control.</source>
        <translation>Indica o controle.</translation>
    </message>
    <message>
        <source>Long </source>
        <translation>Longo </translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Curto</translation>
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
        <translation>Mais à esquerda</translation>
    </message>
    <message>
        <source>More to Right</source>
        <translation>Mais à direita</translation>
    </message>
    <message>
        <source>I -Dot Analysis</source>
        <translation>O pingo do i</translation>
    </message>
    <message>
        <source>I Dot Analysis</source>
        <translation>O pingo do i</translation>
    </message>
    <message>
        <source>This shows your speed, sphere of imagination, aspirations, intellect and ideals.</source>
        <translation>Mostra a sua rapidez, o alcance da sua imaginação, as suas aspirações, o seu intelecto e os seus ideais.</translation>
    </message>
    <message>
        <source>Round and Directly Above the Stem</source>
        <translation>Redondo e logo acima da haste</translation>
    </message>
    <message>
        <source>Round and Just Above the Stem</source>
        <translation>Redondo e pouco acima da haste</translation>
    </message>
    <message>
        <source>Round and High Above the Stem</source>
        <translation>Redondo e bem acima da haste</translation>
    </message>
    <message>
        <source>Very Light</source>
        <translation>Muito leve</translation>
    </message>
    <message>
        <source>Left-placed Dot</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>Right-placed Dot</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>Circular Dot</source>
        <translation>Em círculo</translation>
    </message>
    <message>
        <source>Smudged Dot</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Absent Dot</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>The Lower Case &quot;E&quot;</source>
        <translation>O “e” minúsculo</translation>
    </message>
    <message>
        <source>The Lower Case E</source>
        <translation>O e minúsculo</translation>
    </message>
    <message>
        <source>This shows your culture, tastes and broadmindedness.</source>
        <translation>Mostra a sua cultura, os seus gostos e a sua abertura de espírito.</translation>
    </message>
    <message>
        <source>Narrow Loop</source>
        <translation>Laço estreito</translation>
    </message>
    <message>
        <source>Broad Loop</source>
        <translation>Laço largo</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation>Sem laço</translation>
    </message>
    <message>
        <source>Greek &quot;E&quot;</source>
        <translation>“e” grego</translation>
    </message>
    <message>
        <source>The Lower Case &quot;M&quot;</source>
        <translation>O “m” minúsculo</translation>
    </message>
    <message>
        <source>The Lower Case M</source>
        <translation>O m minúsculo</translation>
    </message>
    <message>
        <source>This shows your communication skills and responsibility.</source>
        <translation>Mostra a sua capacidade de comunicação e o seu senso de responsabilidade.</translation>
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
        <translation>Arcos iguais</translation>
    </message>
    <message>
        <source>Rounded Humps</source>
        <translation>Arcos arredondados</translation>
    </message>
    <message>
        <source>Sharp Humps</source>
        <translation>Arcos pontudos</translation>
    </message>
    <message>
        <source>The Lower Case &apos;o&apos;</source>
        <translation>O “o” minúsculo</translation>
    </message>
    <message>
        <source>The Lower Case o</source>
        <translation>O o minúsculo</translation>
    </message>
    <message>
        <source>This letter shows your openness, honesty and talkativeness.</source>
        <translation>Esta letra mostra a sua franqueza, a sua honestidade e o quanto você gosta de conversar.</translation>
    </message>
    <message>
        <source>Closed at the Top with No Loops</source>
        <translation>Fechado no alto, sem laços</translation>
    </message>
    <message>
        <source>Open at the Top</source>
        <translation>Aberto no alto</translation>
    </message>
    <message>
        <source>One Inner Loop</source>
        <translation>Um laço interno</translation>
    </message>
    <message>
        <source>Stems of Lower Case &apos;d&apos;</source>
        <translation>Hastes do “d” minúsculo</translation>
    </message>
    <message>
        <source>Stems of Lower Case d</source>
        <translation>Hastes do d minúsculo</translation>
    </message>
    <message>
        <source>This tells more about your talkativeness, creativity and self-conduct.</source>
        <translation>Diz mais sobre o quanto você gosta de conversar, a sua criatividade e a sua conduta.</translation>
    </message>
    <message>
        <source>Higher than Normal</source>
        <translation>Mais alta que o normal</translation>
    </message>
    <message>
        <source>Pointed</source>
        <translation>Pontuda</translation>
    </message>
    <message>
        <source>Split Stem</source>
        <translation>Haste dividida</translation>
    </message>
    <message>
        <source>The Lower Case &apos;g&apos; and &apos;y&apos;</source>
        <translation>O “g” e o “y” minúsculos</translation>
    </message>
    <message>
        <source>The Lower Case g and y</source>
        <translation>O g e o y minúsculos</translation>
    </message>
    <message>
        <source>This shows your attitude towards sex, money and materialism.</source>
        <translation>Mostra a sua atitude diante do sexo, do dinheiro e dos bens materiais.</translation>
    </message>
    <message>
        <source>Triangular Loop</source>
        <translation>Laço triangular</translation>
    </message>
    <message>
        <source>Rounded Full Loop</source>
        <translation>Laço cheio e redondo</translation>
    </message>
    <message>
        <source>Long &amp; Closed Loop</source>
        <translation>Laço longo e fechado</translation>
    </message>
    <message>
        <source>Blunt Down Stroke</source>
        <translation>Traço descendente rombudo</translation>
    </message>
    <message>
        <source>Long Down Stroke</source>
        <translation>Traço descendente longo</translation>
    </message>
    <message>
        <source>Open Loop</source>
        <translation>Laço aberto</translation>
    </message>
    <message>
        <source>Left Arc</source>
        <translation>Arco à esquerda</translation>
    </message>
    <message>
        <source>Small &amp; Cramped Loop</source>
        <translation>Laço pequeno e apertado</translation>
    </message>
    <message>
        <source>Broad &amp; Full Loop</source>
        <translation>Laço largo e cheio</translation>
    </message>
    <message>
        <source>The Capital Letter &quot;I&quot;</source>
        <translation>O “I” maiúsculo</translation>
    </message>
    <message>
        <source>The Capital Letter I</source>
        <translation>O I maiúsculo</translation>
    </message>
    <message>
        <source>This is a self image of your personality. It reveals one&apos;s ego and self worth.</source>
        <translation>É a imagem que você tem da sua personalidade. Revela o ego e o valor que você dá a si mesmo.</translation>
    </message>
    <message>
        <source>Single Stroke</source>
        <translation>Traço único</translation>
    </message>
    <message>
        <source>Longer Bottom Stroke</source>
        <translation>Traço de baixo mais longo</translation>
    </message>
    <message>
        <source>Longer Top Stroke</source>
        <translation>Traço de cima mais longo</translation>
    </message>
    <message>
        <source>Equal Top &amp; Bottom Stroke</source>
        <translation>Traços iguais em cima e embaixo</translation>
    </message>
    <message>
        <source>Tilted to the Left</source>
        <translation>Inclinado à esquerda</translation>
    </message>
    <message>
        <source>Tilted to the Right</source>
        <translation>Inclinado à direita</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Inflated Loop</source>
        <translation>Laço inflado</translation>
    </message>
    <message>
        <source>Deflated Loop</source>
        <translation>Laço murcho</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>This shows how you want others to perceive you. It shows if you inner and outward self are the same or not.</source>
        <translation>Mostra como você quer ser visto pelos outros. Mostra se o seu eu interior e o seu eu exterior são o mesmo ou não.</translation>
    </message>
    <message>
        <source>Clear Signature</source>
        <translation>Legível</translation>
    </message>
    <message>
        <source>Illegible Signature</source>
        <translation>Ilegível</translation>
    </message>
    <message>
        <source>Signature Size is Smaller than Script</source>
        <translation>Menor que o texto</translation>
    </message>
    <message>
        <source>Signature Size is Larger than Script</source>
        <translation>Maior que o texto</translation>
    </message>
    <message>
        <source>Underlined Signature</source>
        <translation>Sublinhada</translation>
    </message>
    <message>
        <source>Encircled Signature</source>
        <translation>Circundada</translation>
    </message>
    <message>
        <source>Crossed-Out Signature</source>
        <translation>Riscada</translation>
    </message>
    <message>
        <source>T-Bar Analysis</source>
        <translation>Análise da barra do t</translation>
    </message>
    <message>
        <source>TBar Analysis</source>
        <translation>Análise da barra do t</translation>
    </message>
    <message>
        <source>This shows your will power and determination to reach your goal. It also shows the control you possess over yourself to overcome all obstacles.</source>
        <translation>Mostra a sua força de vontade e a sua determinação para alcançar o seu objetivo. Mostra também o controle que você tem sobre si mesmo para superar todos os obstáculos.</translation>
    </message>
    <message>
        <source>Choose one of the following options that suits your handwriting the most.</source>
        <translation>Escolha a opção que mais se parece com a sua caligrafia.</translation>
    </message>
    <message>
        <source>Choose one or more of the following options that suits your handwriting the most.</source>
        <translation>Escolha uma ou mais opções que se pareçam com a sua caligrafia.</translation>
    </message>
</context>
<context>
    <name>GraphologyComparison</name>
    <message>
        <source>Every step has the same choices in both.</source>
        <translation>Todas as etapas têm as mesmas escolhas nos dois resultados.</translation>
    </message>
    <message>
        <source>No longer: %1</source>
        <translation>Antes, mas não agora: %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Agora: %1</translation>
    </message>
</context>
<context>
    <name>GraphologyComparisonView</name>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 para %2</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>O que mudou</translation>
    </message>
</context>
<context>
    <name>GraphologyExplanation</name>
    <message>
        <source>How your handwriting report was worked out</source>
        <translation>Como se chegou ao seu relatório de grafologia</translation>
    </message>
    <message>
        <source>At each of the 21 steps you picked the pictures that look like your handwriting. Each picture you picked brings one fixed reading into the report, in the order of the steps; nothing else, not your name either, is used.</source>
        <translation>Em cada uma das 21 etapas, você escolheu as imagens que se parecem com a sua caligrafia. Cada imagem escolhida traz uma interpretação fixa para o relatório, na ordem das etapas; nada mais é usado, nem mesmo o seu nome.</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translation>Etapa %1: %2</translation>
    </message>
    <message>
        <source>(first option)</source>
        <translation>(primeira opção)</translation>
    </message>
    <message>
        <source>How Your Handwriting Report Was Worked Out</source>
        <translation>Como se chegou ao seu relatório de grafologia</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s) were answered with their first picture alone; they are marked “first option” below. If you picked it only to move on, its reading says little about your handwriting.</source>
        <translation>
            <numerusform>%n etapa foi respondida apenas com a primeira imagem; ela está marcada com “primeira opção” abaixo. Se você a escolheu só para avançar, a interpretação dela diz pouco sobre a sua caligrafia.</numerusform>
            <numerusform>%n etapas foram respondidas apenas com a primeira imagem; elas estão marcadas com “primeira opção” abaixo. Se você escolheu essa imagem só para avançar, a interpretação diz pouco sobre a sua caligrafia.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphologyKeeping</name>
    <message>
        <source>&quot;%1&quot; is missing, not a text or too long</source>
        <translation>&quot;%1&quot; está ausente, não é um texto ou é longo demais</translation>
    </message>
    <message>
        <source>&quot;sex&quot; is neither Male, Female nor empty</source>
        <translation>&quot;sex&quot; não é Male, Female nem vazio</translation>
    </message>
    <message>
        <source>it does not hold the choices of all %1 steps</source>
        <translation>não contém as escolhas de todas as %1 etapas</translation>
    </message>
    <message>
        <source>step %1 does not hold a valid choice of its options</source>
        <translation>a etapa %1 não contém uma escolha válida entre as suas opções</translation>
    </message>
    <message>
        <source>it does not hold the readings of all %1 steps</source>
        <translation>não contém as interpretações de todas as %1 etapas</translation>
    </message>
    <message>
        <source>a step&apos;s readings are not a list</source>
        <translation>as interpretações de uma etapa não são uma lista</translation>
    </message>
    <message>
        <source>a reading is not a text</source>
        <translation>uma interpretação não é um texto</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Grafologia</translation>
    </message>
    <message>
        <source>Compare Graphology Results</source>
        <translation>Comparar resultados de grafologia</translation>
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
        <translation>Relatório do Vell Graphology</translation>
    </message>
</context>
<context>
    <name>GraphologyResultPage</name>
    <message>
        <source>Vell Free Graphology Result</source>
        <translation>Resultado do Vell Free Graphology</translation>
    </message>
    <message>
        <source>Graphology result</source>
        <translation>Resultado de grafologia</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Como se c&amp;hegou a este resultado?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing Once Again</source>
        <translation>Analisar minha caligrafia de novo</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>%1. Click Here To Visit %2 Now.</source>
        <translation>%1. Clique aqui para visitar %2 agora.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <source>Please Select Option(s)</source>
        <translation>Escolha uma ou mais opções</translation>
    </message>
    <message>
        <source>Rich Text Format | *.rtf </source>
        <translation>Rich Text Format | *.rtf </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Vell Graphology report</source>
        <translation>Relatório do Vell Graphology</translation>
    </message>
</context>
<context>
    <name>KeepResultBox</name>
    <message>
        <source>Keep this result</source>
        <translation>Guardar este resultado</translation>
    </message>
    <message>
        <source>This result is kept</source>
        <translation>Resultado guardado</translation>
    </message>
    <message>
        <source>This result waits to be kept</source>
        <translation>Resultado a guardar</translation>
    </message>
    <message>
        <source>This result isn&apos;t kept</source>
        <translation>Resultado não guardado</translation>
    </message>
    <message>
        <source>This result is kept on this computer.</source>
        <translation>Este resultado está guardado neste computador.</translation>
    </message>
    <message>
        <source>This result is kept as soon as the results file can be written.</source>
        <translation>Este resultado será guardado assim que for possível gravar o arquivo de resultados.</translation>
    </message>
    <message>
        <source>This result is not kept, though results are kept on this computer.</source>
        <translation>Este resultado não está guardado, embora os resultados sejam guardados neste computador.</translation>
    </message>
    <message>
        <source>This result is not kept. Tick to keep it, and the results to come, on this computer.</source>
        <translation>Este resultado não está guardado. Marque para guardá-lo neste computador, assim como os próximos resultados.</translation>
    </message>
</context>
<context>
    <name>KeepingChoice</name>
    <message>
        <source>From now on, no result is kept. Delete the results kept so far on this computer (%1)?</source>
        <translation>De agora em diante, nenhum resultado será guardado. Excluir os resultados guardados até agora neste computador (%1)?</translation>
    </message>
    <message>
        <source>What was kept of your unfinished %1 does not fit the test, so it cannot be continued. It is set aside in %2, and the test starts afresh.</source>
        <translation>O que foi guardado do seu teste não concluído (%1) não corresponde a este teste, por isso não pode ser continuado. Foi separado em %2, e o teste começa do zero.</translation>
    </message>
    <message>
        <source>You left this test unfinished last time.</source>
        <translation>Da última vez, você deixou este teste sem terminar.</translation>
    </message>
    <message>
        <source>Continue where you left off (%1)</source>
        <translation>Continuar de onde parou (%1)</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>Começar do zero</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Application Language</source>
        <extracomment>Title of the dialog that lists the languages the program can show its texts in.</extracomment>
        <translation>Idioma do programa</translation>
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
        <translation>Este é o primeiro teste de personalidade completo do Vell Forum. Conhecer a sua personalidade ajuda você a se tornar uma pessoa melhor e a se sair melhor na vida. Estes testes psicológicos devem ser usados apenas como orientação, e não como a solução definitiva.</translation>
    </message>
    <message>
        <source>Keeping results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Enneagram</source>
        <translation>Eneagrama</translation>
    </message>
    <message>
        <source>Graphology</source>
        <translation>Grafologia</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <translation>Ícone de %1</translation>
    </message>
    <message>
        <source>Welcome to Vell Vevivizared Ovor Ideve</source>
        <translation>Bem-vindo ao Vell Vevivizared Ovor Ideve</translation>
    </message>
    <message>
        <source>Vell Vevivizared Ovor Ideve comprises of the following softwares:</source>
        <translation>O Vell Vevivizared Ovor Ideve reúne os seguintes programas:</translation>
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
        <translation>Clique no programa de sua escolha para fazer o teste.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Coloque a marca do seu site neste programa.  Aumente a fidelidade e o tráfego do seu site. Coloque aqui o nome e o link do seu site. Veja “Ajuda” para saber mais.    Clique aqui para saber mais sobre o co-branding.</translation>
    </message>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Sair e perder as suas respostas?</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;on-line</translation>
    </message>
    <message>
        <source>Visit Us Online</source>
        <translation>Visite-nos on-line</translation>
    </message>
    <message>
        <source>Check for Software Update</source>
        <translation>Procurar atualização do software</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>Sobre o software</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Visite-nos on-line</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Procurar atualização do software</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o software</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visite-nos on-line</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Procurar at&amp;ualização do software</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>My &amp;Results...</source>
        <translation>Meus &amp;resultados...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>About These &amp;Tests</source>
        <translation>Sobre es&amp;tes testes</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganhe dinheiro on-line</translation>
    </message>
    <message>
        <source>&amp;Start a Test</source>
        <translation>&amp;Iniciar um teste</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Cores</translation>
    </message>
    <message>
        <source>&amp;Enneagram</source>
        <translation>&amp;Eneagrama</translation>
    </message>
    <message>
        <source>&amp;Graphology</source>
        <translation>&amp;Grafologia</translation>
    </message>
    <message>
        <source>Switch Application &amp;Language...</source>
        <extracomment>Help menu: opens a list of the languages the program can show its texts in.</extracomment>
        <translation>Mudar o &amp;idioma do programa...</translation>
    </message>
</context>
<context>
    <name>Palette</name>
    <message>
        <source>dark blue</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>orange-red</source>
        <translation>vermelho-alaranjado</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>dark red-brown</source>
        <translation>marrom-avermelhado escuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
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
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Lembre-se de responder a cada pergunta com a maior sinceridade possível.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Talvez</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <translation>Tecla %1 ou %2</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Próximo &gt;&gt;</translation>
    </message>
    <message>
        <source>Answer with %1, %2, %3 or %4, %5, %6</source>
        <translation>Responda com %1, %2, %3 ou %4, %5, %6</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Enter or Alt+N</source>
        <translation>Enter ou Alt+P</translation>
    </message>
    <message>
        <source>All %1 answered — press Next to see your result</source>
        <translation>As %1 perguntas foram respondidas — clique em Próximo para ver o seu resultado</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>É um pipe nomeado, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>É um dispositivo, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>É um socket, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Não é possível lê-lo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Report Generated By %1</source>
        <translation>Relatório gerado por %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>The report could not be printed, because no default printer is set up.</source>
        <translation>Não foi possível imprimir o relatório, porque nenhuma impressora padrão está configurada.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.

%2</source>
        <translation>Não foi possível imprimir o relatório em %1.

%2</translation>
    </message>
    <message>
        <source>The report could not be printed, because the print server %1 stopped answering.</source>
        <translation>Não foi possível imprimir o relatório, porque o servidor de impressão %1 parou de responder.</translation>
    </message>
    <message>
        <source>The report could not be printed now, because another report is still being printed.</source>
        <translation>Não foi possível imprimir o relatório agora, porque outro relatório ainda está sendo impresso.</translation>
    </message>
    <message>
        <source>Sent to printer %1</source>
        <translation>Enviado para a impressora %1</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>The report could not be saved as
%1

%2</source>
        <translation>Não foi possível salvar o relatório como
%1

%2</translation>
    </message>
    <message>
        <source>The print server refused the job.</source>
        <translation>O servidor de impressão recusou o trabalho.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>A impressora informou um erro.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file.</source>
        <translation>É um pipe nomeado, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>É um dispositivo, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>É um socket, não um arquivo comum.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Show as kept</source>
        <extracomment>A check box on a reopened report: on, the report reads word for word as it was when the result was kept; off, it is written anew from the kept answers in the language the program speaks now.</extracomment>
        <translation>Mostrar como foi guardado</translation>
    </message>
    <message>
        <source>Report language</source>
        <extracomment>The list on a report window that writes the report in another language, whatever the program speaks.</extracomment>
        <translation>Idioma do relatório</translation>
    </message>
</context>
<context>
    <name>ResultKeeping</name>
    <message>
        <source>&quot;%1&quot; is no test of this program</source>
        <translation>&quot;%1&quot; não é um teste deste programa</translation>
    </message>
    <message>
        <source>Result %1 of %2 (%3, finished %4) is refused: %5.</source>
        <translation>O resultado %1 de %2 (%3, concluído em %4) foi recusado: %5.</translation>
    </message>
</context>
<context>
    <name>ResultListModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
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
        <translation>Obrigado por fazer o Vell Free Color Test!! O resultado mostrado diz mais sobre a sua personalidade e as suas circunstâncias. Este teste é uma ferramenta precisa de autoanálise da personalidade. Ele torna você consciente das situações da sua vida, para que você possa escolher as medidas certas para corrigi-las.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;View Comprehensive Report</source>
        <translation>&amp;Ver relatório completo</translation>
    </message>
    <message>
        <source>Ba&amp;ck</source>
        <translation>V&amp;oltar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Como se c&amp;hegou a este resultado?</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Seção anterior</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Próxima seção</translation>
    </message>
    <message>
        <source>Color test result</source>
        <translation>Resultado do Teste das Cores</translation>
    </message>
    <message>
        <source>Comprehensive Report: </source>
        <translation>Relatório completo: </translation>
    </message>
</context>
<context>
    <name>ResultSections</name>
    <message>
        <source>Your Desired Objectives</source>
        <translation>Seus objetivos desejados</translation>
    </message>
    <message>
        <source>1.Your Desired Objectives -This section deals with the actual way in which you want to view your present situation. It is an idealized environment in which you would like to live and work.</source>
        <translation>1. Seus objetivos desejados – Esta seção trata da maneira como você gostaria de ver a sua situação atual. É o ambiente ideal em que você gostaria de viver e trabalhar.</translation>
    </message>
    <message>
        <source>Your Desired Objectives: </source>
        <translation>Seus objetivos desejados: </translation>
    </message>
    <message>
        <source>Your Existing Situation</source>
        <translation>Sua situação atual</translation>
    </message>
    <message>
        <source>2.Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Sua situação atual – Esta seção trata das condições reais em que você vive neste momento, quer você goste delas, quer não.</translation>
    </message>
    <message>
        <source>Your Existing Situation: </source>
        <translation>Sua situação atual: </translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint</source>
        <translation>Suas características contidas</translation>
    </message>
    <message>
        <source>3.Your Characteristics Under Restraint - This section outlines the ways in which you are consciously suppressing your natural tendencies, in accordance with the present situation you find yourself in.</source>
        <translation>3. Suas características contidas – Esta seção descreve as maneiras pelas quais você reprime conscientemente as suas tendências naturais, de acordo com a situação em que se encontra no momento.</translation>
    </message>
    <message>
        <source>Your Characteristics Under Restraint: </source>
        <translation>Suas características contidas: </translation>
    </message>
    <message>
        <source>Your Rejected Characteristics</source>
        <translation>Suas características rejeitadas</translation>
    </message>
    <message>
        <source>4.Your Rejected Characteristics - This outlines the negative feeling that arises within your mentality, given the fact that you have to forcefully suppress your natural desires in the existing environment.</source>
        <translation>4. Suas características rejeitadas – Esta seção descreve o sentimento negativo que surge em você por ter de reprimir à força os seus desejos naturais no ambiente atual.</translation>
    </message>
    <message>
        <source>Your Rejected Characteristics: </source>
        <translation>Suas características rejeitadas: </translation>
    </message>
    <message>
        <source>Your Actual Problem</source>
        <translation>Seu problema real</translation>
    </message>
    <message>
        <source>5.Your Actual Problem- This is the last section, which outlines the basic or core problem arising in your life, which you may or may not be conscious about. It is advised that suitable remedial measures should be undertaken to arrive at a harmonious balance with the present conditions.</source>
        <translation>5. Seu problema real – Esta é a última seção, que descreve o problema básico ou central que surge na sua vida, do qual você pode ou não ter consciência. Recomenda-se tomar medidas adequadas para chegar a um equilíbrio harmonioso com as condições atuais.</translation>
    </message>
    <message>
        <source>Your Actual Problem: </source>
        <translation>Seu problema real: </translation>
    </message>
    <message>
        <source>2. Your Existing Situation - This section deals with the actual conditions in which you are existing at the present moment, and are totally irrespective of whether you like them or not.</source>
        <translation>2. Sua situação atual – Esta seção trata das condições reais em que você vive neste momento, quer você goste delas, quer não.</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>Your results cannot be kept in %1: %2 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Não é possível guardar os seus resultados em %1: %2 Ele foi deixado como está; nada será guardado até que ele seja removido dali.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1: beside it, %2 is in the way. %3 It is left as it is; nothing is kept until it is moved away.</source>
        <translation>Não é possível guardar os seus resultados em %1: ao lado dele, %2 está atrapalhando. %3 Ele foi deixado como está; nada será guardado até que ele seja removido dali.</translation>
    </message>
    <message>
        <source>Creating the folder of</source>
        <translation>criar a pasta de</translation>
    </message>
    <message>
        <source>The folder cannot be made.</source>
        <translation>Não é possível criar a pasta.</translation>
    </message>
    <message>
        <source>Creating</source>
        <translation>criar</translation>
    </message>
    <message>
        <source>Your kept results in %1 are damaged and cannot be moved aside; nothing is kept.</source>
        <translation>Os seus resultados guardados em %1 estão danificados e não podem ser separados; nada será guardado.</translation>
    </message>
    <message>
        <source>In place of your kept results, %1 held a database of another program. It was moved aside as %2, unchanged, and your results are kept in a new file from now on.</source>
        <translation>No lugar dos seus resultados guardados, %1 continha um banco de dados de outro programa. Ele foi separado como %2, sem alterações, e de agora em diante os seus resultados são guardados num arquivo novo.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were damaged. The file was moved aside as %2, and your results are kept in a new file from now on.</source>
        <translation>Os seus resultados guardados em %1 estavam danificados. O arquivo foi separado como %2, e de agora em diante os seus resultados são guardados num arquivo novo.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>abrir</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>ler</translation>
    </message>
    <message>
        <source>It is a database of another program.</source>
        <translation>É um banco de dados de outro programa.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program. They are shown but not changed, and nothing new is kept in them.</source>
        <translation>Os seus resultados guardados em %1 foram gravados por uma versão mais recente deste programa. Eles são mostrados, mas não alterados, e nada de novo é guardado neles.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>verificar</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>O arquivo está danificado.</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>atualizar</translation>
    </message>
    <message>
        <source>%1 your kept results in %2 failed: %3. What was kept before stays as it was.</source>
        <translation>Falha ao %1 %2 (os seus resultados guardados): %3. O que foi guardado antes continua como estava.</translation>
    </message>
    <message>
        <source>Your kept results in %1 were written by a newer version of this program; nothing is changed in them.</source>
        <translation>Os seus resultados guardados em %1 foram gravados por uma versão mais recente deste programa; nada é alterado neles.</translation>
    </message>
    <message>
        <source>Keeping a result in</source>
        <translation>guardar um resultado em</translation>
    </message>
    <message>
        <source>Importing results into</source>
        <translation>importar resultados para</translation>
    </message>
    <message>
        <source>Deleting results from</source>
        <translation>excluir resultados de</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>compactar</translation>
    </message>
    <message>
        <source>Keeping an unfinished test in</source>
        <translation>guardar um teste não concluído em</translation>
    </message>
    <message>
        <source>Deleting an unfinished test from</source>
        <translation>excluir um teste não concluído de</translation>
    </message>
    <message>
        <source>Setting aside an unfinished test in</source>
        <translation>separar um teste não concluído em</translation>
    </message>
</context>
<context>
    <name>ResultsExchange</name>
    <message>
        <source>it is nested too deeply</source>
        <translation>tem níveis aninhados demais</translation>
    </message>
    <message>
        <source>a text in it is longer than %1 characters</source>
        <translation>contém um texto com mais de %1 caracteres</translation>
    </message>
    <message>
        <source>a list in it is too long</source>
        <translation>contém uma lista longa demais</translation>
    </message>
    <message>
        <source>it has too many entries</source>
        <translation>tem entradas demais</translation>
    </message>
    <message>
        <source>a name in it is too long</source>
        <translation>contém um nome longo demais</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>não é um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not a text</source>
        <translation>&quot;%1&quot; está ausente ou não é um texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not an object</source>
        <translation>&quot;%1&quot; está ausente ou não é um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>&quot;headline&quot; is longer than %1 characters</source>
        <translation>&quot;headline&quot; tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;report&quot; is longer than %1 characters</source>
        <translation>&quot;report&quot; tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is out of bounds: %2</source>
        <translation>&quot;%1&quot; está fora dos limites: %2</translation>
    </message>
    <message>
        <source>&quot;test&quot; is empty</source>
        <translation>&quot;test&quot; está vazio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of day in UTC (ISO 8601)</source>
        <translation>&quot;%1&quot; não é uma data e hora em UTC (ISO 8601)</translation>
    </message>
    <message>
        <source>a time is not an ISO 8601 date and time</source>
        <translation>um horário não é uma data e hora ISO 8601</translation>
    </message>
    <message>
        <source>It is not a JSON file (%1 at byte %2).</source>
        <translation>Não é um arquivo JSON (%1 no byte %2).</translation>
    </message>
    <message>
        <source>It is not a file of exported results of this program.</source>
        <translation>Não é um arquivo de resultados exportados por este programa.</translation>
    </message>
    <message>
        <source>Its format version is missing or not a whole number.</source>
        <translation>A versão do formato está ausente ou não é um número inteiro.</translation>
    </message>
    <message>
        <source>It was written in format version %1 by a newer version of this program; this one reads version %2.</source>
        <translation>Foi gravado na versão de formato %1 por uma versão mais recente deste programa; esta lê a versão %2.</translation>
    </message>
    <message>
        <source>It has no list of results.</source>
        <translation>Não tem uma lista de resultados.</translation>
    </message>
    <message>
        <source>Result %1 of %2 cannot be read: %3.</source>
        <translation>Não é possível ler o resultado %1 de %2: %3.</translation>
    </message>
    <message>
        <source>&quot;language&quot; is not one of the program&apos;s languages</source>
        <translation>&quot;language&quot; não é um dos idiomas do programa</translation>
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
        <translation>Meus resultados</translation>
    </message>
    <message>
        <source>&amp;Keep my results on this computer</source>
        <translation>&amp;Guardar meus resultados neste computador</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>Show the results of</source>
        <translation>Mostrar os resultados de</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todos os testes</translation>
    </message>
    <message>
        <source>Kept results</source>
        <translation>Resultados guardados</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>How was this &amp;worked out?</source>
        <translation>Como se c&amp;hegou a este resultado?</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>Excluir &amp;tudo</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>Exportar s&amp;elecionados...</translation>
    </message>
    <message>
        <source>E&amp;xport All...</source>
        <translation>Ex&amp;portar todos...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) kept</source>
        <translation>
            <numerusform>%n resultado guardado</numerusform>
            <numerusform>%n resultados guardados</numerusform>
        </translation>
    </message>
    <message>
        <source>This version of the program cannot show results of the test &quot;%1&quot;.</source>
        <translation>Esta versão do programa não consegue mostrar resultados do teste &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected result(s) from this computer? They cannot be brought back.</source>
        <translation>
            <numerusform>Excluir o resultado selecionado (%n) deste computador? Não será possível recuperá-lo.</numerusform>
            <numerusform>Excluir os %n resultados selecionados deste computador? Não será possível recuperá-los.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete all results kept on this computer, and any unfinished test? They cannot be brought back.</source>
        <translation>Excluir todos os resultados guardados neste computador e qualquer teste não concluído? Não será possível recuperá-los.</translation>
    </message>
    <message>
        <source>Copies of results files that were damaged or not this program&apos;s were moved aside earlier and are still on this computer:
%1
Delete them as well? They cannot be brought back.</source>
        <translation>Cópias de arquivos de resultados que estavam danificados ou não eram deste programa foram separadas anteriormente e ainda estão neste computador:
%1
Excluí-las também? Não será possível recuperá-las.</translation>
    </message>
    <message>
        <source>Some of them could not be deleted:
%1</source>
        <translation>Não foi possível excluir alguns deles:
%1</translation>
    </message>
    <message>
        <source>There are no results to export.</source>
        <translation>Não há resultados para exportar.</translation>
    </message>
    <message>
        <source>Export Your Results</source>
        <translation>Exportar seus resultados</translation>
    </message>
    <message>
        <source>Your results could not be exported to %1: %2</source>
        <translation>Não foi possível exportar os seus resultados para %1: %2</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Importar resultados</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, more than any file of exported results.</source>
        <translation>Tem mais de %1 MB, mais do que qualquer arquivo de resultados exportados.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing of it is kept. %2</source>
        <translation>%1 não foi importado, e nada dele foi guardado. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n new result(s) imported from %1; the others were kept already.</source>
        <translation>
            <numerusform>%n resultado novo importado de %1; os outros já estavam guardados.</numerusform>
            <numerusform>%n resultados novos importados de %1; os outros já estavam guardados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare the two selected results</source>
        <translation>Comparar os dois resultados selecionados</translation>
    </message>
    <message>
        <source>Select two results of the same test to compare</source>
        <translation>Selecione dois resultados do mesmo teste para comparar</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1
The folder does not exist.
Check the path and try again.</source>
        <translation>%1
A pasta não existe.
Verifique o caminho e tente de novo.</translation>
    </message>
    <message>
        <source>%1
This file is read-only.
Try again with a different file name.</source>
        <translation>%1
Este arquivo é somente leitura.
Tente de novo com outro nome de arquivo.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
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
        <translation>O aplicativo já está em execução</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Please fill the following details to get the analysis of your Hand Writing. * marks fields are mandatory to fill up.</source>
        <translation>Preencha os dados abaixo para obter a análise da sua caligrafia. Os campos marcados com * são obrigatórios.</translation>
    </message>
    <message>
        <source>* Enter First Name:</source>
        <translation>* Digite o seu nome:</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>* Enter Last Name:</source>
        <translation>* Digite o seu sobrenome:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Sobrenome</translation>
    </message>
    <message>
        <source>Enter Sex:</source>
        <translation>Informe o sexo:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Analyze My Hand Writing</source>
        <translation>Analisar minha caligrafia</translation>
    </message>
    <message>
        <source>Please Enter Your First Name</source>
        <translation>Digite o seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name</source>
        <translation>Digite o seu sobrenome</translation>
    </message>
    <message>
        <source>The handwriting interpretations could not be read, so the test cannot start.

%1</source>
        <translation>Não foi possível ler as interpretações da caligrafia, por isso o teste não pode começar.

%1</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>etapa %1 de %2</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Quit and lose your answers?</source>
        <translation>Sair e perder as suas respostas?</translation>
    </message>
    <message>
        <source>Start again and lose this result?</source>
        <translation>Começar de novo e perder este resultado?</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Pode haver uma atualização disponível para este software.<byte value="xd"/>Deseja procurar uma atualização?</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>Vell Forum, the most popular personality discussion forum online</source>
        <translation>Vell Forum, o fórum on-line de discussão sobre personalidade mais popular</translation>
    </message>
    <message>
        <source>%1. Visit %2 Now</source>
        <translation>%1. Visite %2 agora</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Clique aqui para visitar %1 agora</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui para saber mais.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidade de negócio em casa. Comece o seu próprio negócio na internet e ganhe dinheiro on-line. Tenha este software com a marca do seu site.</translation>
    </message>
</context>
</TS>
