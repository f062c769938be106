<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>band</name>
    <message>
        <source>first digit</source>
        <translation>第1数字</translation>
    </message>
    <message>
        <source>second digit</source>
        <translation>第2数字</translation>
    </message>
    <message>
        <source>third digit</source>
        <translation>第3数字</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>乗数</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>許容差</translation>
    </message>
</context>
<context>
    <name>choice</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last two items of a choice: &quot;blue or violet&quot;, &quot;5 or 10&quot;.</extracomment>
        <translation>%1または%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An item of a choice before the rest of it: &quot;black&quot; and &quot;blue or violet&quot; in &quot;black, blue or violet&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>colour</name>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>colours</name>
    <message>
        <source>%1 is not a colour</source>
        <translation>%1はカラーコードの色ではありません</translation>
    </message>
    <message>
        <source>%1 could be %2</source>
        <extracomment>A shortened colour that several begin with: &quot;bl could be black or blue&quot;.</extracomment>
        <translation>%1は%2の可能性があります</translation>
    </message>
    <message>
        <source>%1 cannot be the first digit</source>
        <translation>%1は第1数字には使えません</translation>
    </message>
    <message>
        <source>%1 cannot be the second digit</source>
        <translation>%1は第2数字には使えません</translation>
    </message>
    <message>
        <source>%1 cannot be the third digit</source>
        <translation>%1は第3数字には使えません</translation>
    </message>
    <message>
        <source>%1 cannot be the multiplier</source>
        <translation>%1は乗数には使えません</translation>
    </message>
    <message>
        <source>%1 cannot be the tolerance</source>
        <translation>%1は許容差には使えません</translation>
    </message>
    <message>
        <source>the window has no band for a sixth colour, the temperature coefficient</source>
        <extracomment>A sixth band gives the temperature coefficient.</extracomment>
        <translation>このウィンドウには温度係数を表す6本目の帯がありません</translation>
    </message>
    <message>
        <source>type three, four or five colours</source>
        <translation>3色 4色または5色を入力してください</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Typing a value or colours sets the bands.</source>
        <translation>値または色を入力して帯の色を設定できます</translation>
    </message>
    <message>
        <source>%1, read from the other end</source>
        <extracomment>Typed colours that were read from the other end: the bands set, then how they were read.</extracomment>
        <translation>%1 反対側から読み取りました</translation>
    </message>
    <message>
        <source>%1, the tolerance band left as it was</source>
        <extracomment>Three typed colours: the bands set; the tolerance band keeps its colour.</extracomment>
        <translation>%1 許容差の帯はそのままです</translation>
    </message>
    <message>
        <source>value or colours to set the bands</source>
        <translation>帯を設定する値または色</translation>
    </message>
    <message>
        <source>entry for a value or colours, Enter sets the bands</source>
        <translation>値または色の入力欄 Enterキーで帯を設定します</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Typed colours confirmed below the resistor: the bands set, then the result.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>resistor</name>
    <message>
        <source>resistor, %1</source>
        <translation>抵抗器 %1</translation>
    </message>
</context>
<context>
    <name>result</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Items said one after another: a result&apos;s (&quot;4700 ohms, 5 percent&quot;), the bands&apos; colours.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a number of gigohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1ギガオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 gigohms</source>
        <comment>a whole number of gigohms</comment>
        <translation>
            <numerusform>%1ギガオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a number of megohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1メガオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 megohms</source>
        <comment>a whole number of megohms</comment>
        <translation>
            <numerusform>%1メガオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a number of kilohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1キロオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 kilohms</source>
        <comment>a whole number of kilohms</comment>
        <translation>
            <numerusform>%1キロオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a number of ohms with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1オーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ohms</source>
        <comment>a whole number of ohms</comment>
        <translation>
            <numerusform>%1オーム</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>a standard value of the %1 series</source>
        <extracomment>%1 lists the series: &quot;E12, E24 and E48&quot;.</extracomment>
        <translation>%1系列の標準数です</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1, E96 %2</source>
        <extracomment>The nearest standard values: &quot;4.7 kΩ&quot; and &quot;4.75 kΩ&quot;.</extracomment>
        <translation>標準数ではありません 最も近い値はE24系列で%1 E96系列で%2です</translation>
    </message>
    <message>
        <source>a standard %1 value</source>
        <extracomment>Said after a result: the coarsest series that holds it, &quot;a standard E6 value&quot;.</extracomment>
        <translation>%1系列の標準数です</translation>
    </message>
    <message>
        <source>not a standard value, nearest E24 %1</source>
        <extracomment>Said after a result: &quot;not a standard value, nearest E24 4.7 kilohms&quot;.</extracomment>
        <translation>標準数ではありません E24系列で最も近い値は%1です</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>the Wayland platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>Wayland プラットフォームプラグインがインストールされていません（Debian のパッケージ %1）</translation>
    </message>
    <message>
        <source>the X11 platform plugin is not installed (Debian&apos;s package %1)</source>
        <translation>X11 プラットフォームプラグインがインストールされていません（Debian のパッケージ %1）</translation>
    </message>
    <message>
        <source>unknown window-system platform %1 (%2)</source>
        <translation>ウィンドウシステムのプラットフォーム %1 は不明です（%2）</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor through %1</source>
        <translation>%1 を介して Wayland コンポジターに接続できません</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>Wayland ディスプレイ %1 に接続できません</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are not set)</source>
        <translation>ウィンドウを開くディスプレイがありません（%1 と %2 が設定されていません）</translation>
    </message>
    <message>
        <source>cannot open an X display: %1 is not set</source>
        <translation>X ディスプレイを開けません：%1 が設定されていません</translation>
    </message>
    <message>
        <source>the window-system platform %1 cannot start</source>
        <translation>ウィンドウシステムのプラットフォーム %1 を起動できません</translation>
    </message>
    <message>
        <source>cannot start the window system</source>
        <translation>ウィンドウシステムを起動できません</translation>
    </message>
    <message>
        <source>%1; the window opens on the X display %2 instead</source>
        <extracomment>Why Qt could not use the platforms it tried first, then where the window opens.</extracomment>
        <translation>%1。代わりに X ディスプレイ %2 でウィンドウを開きます</translation>
    </message>
    <message>
        <source>%1; the window opens on the platform %2 instead</source>
        <translation>%1。代わりにプラットフォーム %2 でウィンドウを開きます</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not a scale from %3 to %4</source>
        <translation>%1=%2 を無視します：%3 から %4 までの倍率ではありません</translation>
    </message>
    <message>
        <source>ignoring %1=%2: not scales from %3 to %4</source>
        <translation>%1=%2 を無視します：%3 から %4 までの倍率のリストではありません</translation>
    </message>
    <message numerus="yes">
        <source>the screen&apos;s colour depth (%n bits) cannot show the window; %1 bits or more are needed</source>
        <translation>
            <numerusform>画面の色深度（%n ビット）ではウィンドウを表示できません。%1 ビット以上が必要です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the Wayland display %1 did not answer within %n seconds</source>
        <translation>
            <numerusform>Wayland ディスプレイ %1 が %n 秒以内に応答しませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>the Wayland display %1 announced over %2 interfaces, more than any compositor has</source>
        <translation>Wayland ディスプレイ %1 が %2 個を超えるインターフェースを通知しました。どのコンポジターよりも多い数です</translation>
    </message>
    <message>
        <source>the Wayland display %1 closed the connection before it had answered</source>
        <translation>Wayland ディスプレイ %1 が応答する前に接続を閉じました</translation>
    </message>
    <message>
        <source>the Wayland display %1 answered with what is not the Wayland protocol</source>
        <translation>Wayland ディスプレイ %1 が Wayland プロトコルではない応答を返しました</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1: its socket path is longer than the %2 bytes a socket address holds</source>
        <translation>Wayland ディスプレイ %1 に接続できません：ソケットのパスが、ソケットアドレスに収まる %2 バイトを超えています</translation>
    </message>
    <message>
        <source>the Wayland display %1 raised protocol error %2 of %3 on object %4: %5</source>
        <extracomment>%2 is the error&apos;s number among those of the interface %3, such as wl_display.</extracomment>
        <translation>Wayland ディスプレイ %1 がオブジェクト %4 について %3 のプロトコルエラー %2 を通知しました：%5</translation>
    </message>
    <message>
        <source>the Wayland display %1 stopped reading what the program sent it</source>
        <translation>Wayland ディスプレイ %1 がプログラムから送られたデータを読まなくなりました</translation>
    </message>
</context>
<context>
    <name>swatch</name>
    <message>
        <source>times %1</source>
        <comment>a multiplier</comment>
        <translation>%1倍</translation>
    </message>
    <message>
        <source>%1, %2 — %3</source>
        <extracomment>A swatch&apos;s tooltip: its colour, what it stands for, its band.</extracomment>
        <translation>%1、%2 — %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A swatch&apos;s name for screen readers: its band, its colour, what it stands for.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A band just set, said to screen readers: the band, its colour (&quot;first digit yellow&quot;).</extracomment>
        <translation>%1は%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a whole number of percent</comment>
        <translation>
            <numerusform>%1パーセント</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 percent</source>
        <comment>a tolerance with decimals; the count is its whole part</comment>
        <translation>
            <numerusform>%1パーセント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>typed colour</name>
    <message>
        <source>black</source>
        <extracomment>The names of a colour a user may type, separated by spaces: the usual name, then others.</extracomment>
        <translation>黒 黒色 くろ クロ ブラック</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶色 茶 ちゃいろ チャイロ ブラウン</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤 赤色 あか アカ レッド</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色 橙 だいだいいろ だいだい だいだい色 ダイダイ オレンジ オレンジ色 黄赤</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色 黄 きいろ キイロ イエロー</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑 緑色 みどり ミドリ グリーン</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青 青色 あお アオ ブルー</translation>
    </message>
    <message>
        <source>violet purple</source>
        <translation>紫 紫色 むらさき ムラサキ バイオレット パープル</translation>
    </message>
    <message>
        <source>grey gray</source>
        <translation>灰色 灰 はいいろ ハイイロ グレー グレイ ねずみ色 ねずみいろ ネズミ色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白 白色 しろ シロ ホワイト</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>金色 金 きんいろ きん ゴールド</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>銀色 銀 ぎんいろ ぎん シルバー</translation>
    </message>
</context>
<context>
    <name>value</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A typed text the bands cannot show: what was typed, then why.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>m could mean milli or mega, write M for mega</source>
        <extracomment>&quot;1m&quot; typed: lower-case m is milli in SI, and mega in the window&apos;s own &quot;1 m&quot; caption.</extracomment>
        <translation>小文字のmはミリともメガとも読めます メガには大文字のMを入力してください</translation>
    </message>
    <message>
        <source>at most three significant digits</source>
        <translation>有効数字は3桁までです</translation>
    </message>
    <message>
        <source>below %1 ohms, the smallest value the bands show</source>
        <translation>帯で表せる最小値の%1オームを下回っています</translation>
    </message>
    <message>
        <source>not a multiple of %1 ohms</source>
        <translation>%1オームの倍数ではありません</translation>
    </message>
    <message>
        <source>above %1 gigohms, the largest value the bands show</source>
        <translation>帯で表せる最大値の%1ギガオームを超えています</translation>
    </message>
    <message>
        <source>not a resistance, a tolerance or colours</source>
        <translation>抵抗値でも許容差でも色でもありません</translation>
    </message>
    <message>
        <source>no tolerance band of that value, the tolerance is %1 percent</source>
        <extracomment>%1 is the choice of tolerances there are: &quot;1, 2, 5 or 10&quot;.</extracomment>
        <translation>その値を表す許容差の帯はありません 許容差に使えるのは%1パーセントです</translation>
    </message>
    <message>
        <source>the bands show no sign</source>
        <translation>帯では符号を表せません</translation>
    </message>
    <message>
        <source>%1 could mean %2 or %3, type the one you mean</source>
        <extracomment>A number that the user&apos;s locale may have grouped: &quot;1.000 could mean 1000 or 1,000, ...&quot;</extracomment>
        <translation>%1は%2とも%3とも読めます 意図した方を入力してください</translation>
    </message>
</context>
</TS>
