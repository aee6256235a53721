<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Display</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
</context>
<context>
    <name>BinaryFile</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a second name of another file (a hard link), left alone</source>
        <translation>druga nazwa innego pliku (dowiązanie twarde), pozostawiona bez zmian</translation>
    </message>
    <message>
        <source>another user&apos;s file, left alone</source>
        <translation>plik innego użytkownika, pozostawiony bez zmian</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version] [Qt options]
</source>
        <translation>Użycie: %1 [--help] [--version] [opcje Qt]
</translation>
    </message>
    <message>
        <source>A small, exact desktop calculator: one window of a fixed size with a display and eighteen keys.</source>
        <translation>Mały, dokładny kalkulator: jedno okno o stałym rozmiarze z wyświetlaczem i osiemnastoma klawiszami.</translation>
    </message>
    <message>
        <source>  -h, --help     show this help and exit</source>
        <translation>  -h, --help     wyświetla tę pomoc i kończy pracę</translation>
    </message>
    <message>
        <source>  -v, --version  show the version and exit</source>
        <translation>  -v, --version  wyświetla wersję i kończy pracę</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME or -display DISPLAY, are passed to Qt.</source>
        <translation>Własne opcje Qt, takie jak -platform NAZWA lub -display EKRAN, są przekazywane do Qt.</translation>
    </message>
    <message>
        <source>The window&apos;s place is kept in $XDG_STATE_HOME/quilnorth.dat</source>
        <translation>Położenie okna jest zachowywane w pliku $XDG_STATE_HOME/quilnorth.dat</translation>
    </message>
    <message>
        <source>(~/.local/state/quilnorth.dat when XDG_STATE_HOME is not set).</source>
        <translation>(~/.local/state/quilnorth.dat, gdy zmienna XDG_STATE_HOME nie jest ustawiona).</translation>
    </message>
    <message>
        <source>See %1(1) for more.</source>
        <translation>Więcej informacji: man %1 (po angielsku).</translation>
    </message>
    <message>
        <source>%1: write error: </source>
        <translation>%1: błąd zapisu: </translation>
    </message>
    <message>
        <source>Typed keys run the keys they name: 0 to 9, &quot;,&quot; or &quot;.&quot;, + - * /,</source>
        <translation>Klawisze z klawiatury działają jak klawisze kalkulatora: 0 do 9, &quot;,&quot; lub &quot;.&quot;, + - * /,</translation>
    </message>
    <message>
        <source>Return or = for equals, BackSpace, Escape or Delete for C;</source>
        <translation>Enter lub = jako „=”, Backspace, Escape lub Delete jako C;</translation>
    </message>
    <message>
        <source>Ctrl+C copies the display, Ctrl+V enters a number from the clipboard.</source>
        <translation>Ctrl+C kopiuje wyświetlacz, Ctrl+V wprowadza liczbę ze schowka.</translation>
    </message>
    <message>
        <source>  --no-confinement</source>
        <translation>  --no-confinement</translation>
    </message>
    <message>
        <source>                 run without confining the calculator (see below)</source>
        <translation>                 uruchamia kalkulator bez ograniczeń (zob. niżej)</translation>
    </message>
    <message>
        <source>Where the kernel allows, the calculator confines itself: it reads only the</source>
        <translation>Tam, gdzie pozwala na to jądro, kalkulator sam się ogranicza: czyta tylko</translation>
    </message>
    <message>
        <source>system folders and the user&apos;s font, fontconfig, cursor and input method files,</source>
        <translation>foldery systemowe oraz pliki czcionek, fontconfig, kursorów i metody wprowadzania,</translation>
    </message>
    <message>
        <source>writes only its state and runtime folders and fontconfig&apos;s cache, connects only</source>
        <translation>zapisuje tylko w swoich folderach stanu i uruchomieniowym oraz w pamięci podręcznej</translation>
    </message>
    <message>
        <source>to the display, the session and accessibility buses and the input method, and</source>
        <translation>fontconfig, łączy się tylko z ekranem, magistralami sesji i dostępności oraz metodą</translation>
    </message>
    <message>
        <source>runs no program. --no-confinement turns that off for a setup that needs more.</source>
        <translation>wprowadzania i nie uruchamia programów. --no-confinement wyłącza te ograniczenia.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Copy &amp;All</source>
        <translation>Skopiuj &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</source>
        <translation>wtyczka platformy Wayland dla Qt nie jest zainstalowana (pakiet Debiana qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot;</source>
        <translation>Qt nie ma wtyczki platformy „%1”</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>no X server answers at display %1</source>
        <translation>serwer X ekranu %1 nie odpowiada</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>kompozytor Waylanda pod WAYLAND_DISPLAY=%1 nie odpowiada</translation>
    </message>
    <message>
        <source>no Qt platform plugin could open one</source>
        <translation>żadna wtyczka platformy Qt nie mogła go otworzyć</translation>
    </message>
    <message>
        <source>sevrondale-quilnorth: cannot open the display: </source>
        <translation>sevrondale-quilnorth: nie można otworzyć ekranu: </translation>
    </message>
    <message>
        <source>the X server at display %1 refused the connection: its authorization (XAUTHORITY) is missing, unreadable or wrong</source>
        <translation>serwer X na ekranie %1 odrzucił połączenie: jego autoryzacji (XAUTHORITY) brak, nie da się jej odczytać albo jest błędna</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>sevrondale-quilnorth: the face Liberation Sans is not installed (Debian package fonts-liberation2); the window uses the face that fontconfig offers</source>
        <translation>sevrondale-quilnorth: krój Liberation Sans nie jest zainstalowany (pakiet Debiana fonts-liberation2); okno używa kroju, który proponuje fontconfig</translation>
    </message>
    <message>
        <source>sevrondale-quilnorth: the face Liberation Sans is not installed (Debian package fonts-liberation2), and no face installed can draw the digits</source>
        <translation>sevrondale-quilnorth: krój Liberation Sans nie jest zainstalowany (pakiet Debiana fonts-liberation2), a żaden zainstalowany krój nie potrafi narysować cyfr</translation>
    </message>
</context>
<context>
    <name>FrontListener</name>
    <message>
        <source>the path is too long for a socket address</source>
        <translation>ścieżka jest za długa na adres gniazda</translation>
    </message>
    <message>
        <source>sevrondale-quilnorth: a second start cannot bring this window to the front: </source>
        <translation>sevrondale-quilnorth: ponowne uruchomienie nie przeniesie tego okna na wierzch: </translation>
    </message>
</context>
<context>
    <name>FrontRequest</name>
    <message>
        <source>sevrondale-quilnorth: could not ask the running calculator to come to the front: </source>
        <translation>sevrondale-quilnorth: nie udało się przenieść działającego kalkulatora na wierzch: </translation>
    </message>
    <message>
        <source>the socket is gone</source>
        <translation>gniazdo zniknęło</translation>
    </message>
    <message>
        <source>nothing listens at the socket</source>
        <translation>nikt nie nasłuchuje na gnieździe</translation>
    </message>
    <message>
        <source>it does not answer</source>
        <translation>kalkulator nie odpowiada</translation>
    </message>
    <message>
        <source>it has no room for another request</source>
        <translation>kalkulator nie przyjmuje więcej żądań</translation>
    </message>
    <message>
        <source>the path is too long for a socket address</source>
        <translation>ścieżka jest za długa na adres gniazda</translation>
    </message>
    <message>
        <source>process %1 holds the lock but has not opened the socket</source>
        <translation>proces %1 trzyma blokadę, ale nie otworzył gniazda</translation>
    </message>
    <message>
        <source>another user&apos;s program listens at the socket</source>
        <translation>przy gnieździe nasłuchuje program innego użytkownika</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Backspace</source>
        <translation>Usuń ostatni znak</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Decimal comma</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Invalid operation</source>
        <translation>Nieprawidłowe działanie</translation>
    </message>
</context>
<context>
    <name>PositionFile</name>
    <message>
        <source>no state directory (no XDG_STATE_HOME, no home)</source>
        <translation>brak katalogu stanu (brak XDG_STATE_HOME i katalogu domowego)</translation>
    </message>
    <message>
        <source>sevrondale-quilnorth: the window&apos;s place was not kept: </source>
        <translation>sevrondale-quilnorth: nie zachowano położenia okna: </translation>
    </message>
    <message>
        <source>a symbolic link, which is not followed</source>
        <translation>to dowiązanie symboliczne, za którym program nie podąża</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>to nie jest katalog</translation>
    </message>
</context>
<context>
    <name>RuntimeDirectory</name>
    <message>
        <source>sevrondale-quilnorth: the runtime directory %1 cannot be used: the lock and the socket are in %2</source>
        <translation>sevrondale-quilnorth: nie można użyć katalogu uruchomieniowego %1: blokada i gniazdo są w %2</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>sevrondale-quilnorth: the single-instance check is off: </source>
        <translation>sevrondale-quilnorth: sprawdzanie, czy program już działa, jest wyłączone: </translation>
    </message>
    <message>
        <source>no runtime directory (XDG_RUNTIME_DIR)</source>
        <translation>brak katalogu uruchomieniowego (XDG_RUNTIME_DIR)</translation>
    </message>
</context>
<context>
    <name>StartLimits</name>
    <message>
        <source>a thread could not be started</source>
        <translation>nie udało się uruchomić wątku</translation>
    </message>
    <message>
        <source>sevrondale-quilnorth: cannot start: too many open files (it may open %1, it needs %2)</source>
        <translation>sevrondale-quilnorth: nie można uruchomić programu: za dużo otwartych plików (wolno otworzyć %1, potrzeba %2)</translation>
    </message>
    <message>
        <source>sevrondale-quilnorth: cannot go on: out of memory</source>
        <translation>sevrondale-quilnorth: nie można kontynuować: brak pamięci</translation>
    </message>
</context>
<context>
    <name>StartWatch</name>
    <message>
        <source>sevrondale-quilnorth: the window was not shown within %1 seconds; the start was held up </source>
        <translation>sevrondale-quilnorth: okno nie pojawiło się w ciągu %1 sekund; uruchamianie utknęło </translation>
    </message>
    <message>
        <source>while it opened the display</source>
        <translation>przy otwieraniu ekranu</translation>
    </message>
    <message>
        <source>while it showed its window</source>
        <translation>przy pokazywaniu okna</translation>
    </message>
    <message>
        <source>, waiting on </source>
        <translation>, czekając na </translation>
    </message>
</context>
<context>
    <name>WindowVisual</name>
    <message>
        <source>sevrondale-quilnorth: cannot draw in the colours of a screen of depth %1; Qt draws in true colour at depths 15 to 32, and in grey at depth 8</source>
        <translation>sevrondale-quilnorth: nie można rysować w kolorach ekranu o głębi %1; Qt rysuje w pełnym kolorze przy głębi od 15 do 32 i w odcieniach szarości przy głębi 8</translation>
    </message>
</context>
</TS>
