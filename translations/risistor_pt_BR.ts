<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>primeiro algarismo</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>segundo algarismo</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>terceiro algarismo</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerância</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An item of a choice before the rest of it: &quot;black&quot; and &quot;blue or violet&quot; in &quot;black, blue or violet&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>colour</name>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>prateado</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dourado</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>cor desconhecida</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1 não é uma cor</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1 pode ser %2</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1 não é válido como primeiro algarismo</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1 não é válido como segundo algarismo</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1 não é válido como terceiro algarismo</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1 não é válido como multiplicador</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1 não é válido como tolerância</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>a janela não tem faixa para uma sexta cor, a do coeficiente de temperatura</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>digite três, quatro ou cinco cores</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>Digite um valor ou cores para definir as faixas.</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1, lidas a partir da outra extremidade</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1, a faixa de tolerância ficou como estava</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>valor ou cores para definir as faixas</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>campo para um valor ou cores, Enter define as faixas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Typed colours confirmed below the resistor: the bands set, then the result.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>resistor</name>
    <message>
        <source>resistor, %1</source>
        <translation>resistor, %1</translation>
    </message>
</context>
<context>
    <name>result</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Items said one after another: a result&apos;s (&quot;4700 ohms, 5 percent&quot;), the bands&apos; colours.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a number of gigohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 gigohm</numerusform>
            <numerusform>%1 gigohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1 gigohm</numerusform>
            <numerusform>%1 gigohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 megohm</numerusform>
            <numerusform>%1 megohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1 megohm</numerusform>
            <numerusform>%1 megohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 quilohm</numerusform>
            <numerusform>%1 quilohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1 quilohm</numerusform>
            <numerusform>%1 quilohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1 ohm</numerusform>
            <numerusform>%1 ohms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>um valor padronizado em %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>não é um valor padronizado, o mais próximo na série E24 é %1 e na E96 é %2</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>um valor padronizado da série %1</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>não é um valor padronizado, o mais próximo na série E24 é %1</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>o plugin de plataforma Wayland não está instalado (pacote %1 do Debian)</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>o plugin de plataforma X11 não está instalado (pacote %1 do Debian)</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>plataforma de sistema de janelas %1 desconhecida (%2)</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>não é possível conectar ao compositor Wayland por meio de %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>não é possível conectar ao display Wayland %1</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>não é possível abrir o display %1</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>não há display para abrir a janela (as variáveis %1 e %2 não estão definidas)</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>não é possível abrir um display X: a variável %1 não está definida</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>não é possível iniciar a plataforma de sistema de janelas %1</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>não é possível iniciar o sistema de janelas</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1; em vez disso, a janela será aberta no display X %2</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1; em vez disso, a janela será aberta na plataforma %2</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 ignorado: não é um fator de escala entre %3 e %4</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 ignorado: não são fatores de escala entre %3 e %4</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>a profundidade de cor da tela (%n bit) não permite mostrar a janela; são necessários %1 bits ou mais</numerusform>
            <numerusform>a profundidade de cor da tela (%n bits) não permite mostrar a janela; são necessários %1 bits ou mais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>o display Wayland %1 não respondeu dentro de %n segundo</numerusform>
            <numerusform>o display Wayland %1 não respondeu dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>o display Wayland %1 anunciou mais de %2 interfaces, mais do que qualquer compositor tem</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>o display Wayland %1 fechou a conexão antes de responder</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>o display Wayland %1 respondeu com algo que não é o protocolo Wayland</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>não é possível conectar ao display Wayland %1: o caminho do seu socket passa dos %2 bytes que cabem em um endereço de socket</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>o display Wayland %1 acusou o erro de protocolo %2 de %3 no objeto %4: %5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>o display Wayland %1 parou de ler o que o programa lhe envia</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>vezes %1</translation>
    </message>
    <message>
        <source>%1, %2 — %3</source>
        <extracomment>A swatch&apos;s tooltip: its colour, what it stands for, its band.</extracomment>
        <translation>%1, %2 — %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A swatch&apos;s name for screen readers: its band, its colour, what it stands for.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A band just set, said to screen readers: the band, its colour (&quot;first digit yellow&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a whole number of percent</comment>
        <translation>
            <numerusform>%1 por cento</numerusform>
            <numerusform>%1 por cento</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1 por cento</numerusform>
            <numerusform>%1 por cento</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>preto preta negro</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom castanho</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho vermelha</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja alaranjado</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo amarela</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>violeta roxo roxa</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>cinza cinzento cinzenta</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco branca</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dourado dourada ouro</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>prateado prateada prata</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A typed text the bands cannot show: what was typed, then why.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>m could mean milli or mega, write M for mega</source>
        <extracomment>&quot;1m&quot; typed: lower-case m is milli in SI, and mega in the window&apos;s own &quot;1 m&quot; caption.</extracomment>
        <translation>m pode significar mili ou mega, digite M para mega</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>no máximo três algarismos significativos</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>abaixo de %1 ohm, o menor valor que as faixas mostram</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>não é múltiplo de %1 ohm</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>acima de %1 gigohms, o maior valor que as faixas mostram</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>não é um valor de resistência, uma tolerância nem uma sequência de cores</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>não há faixa de tolerância com esse valor, a tolerância pode ser de %1 por cento</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>as faixas não mostram sinal</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1 pode significar %2 ou %3, digite o valor que deseja</translation>
    </message>
</context>
</TS>
