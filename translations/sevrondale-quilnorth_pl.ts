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
        <source>%1: write error: </source>
        <translation>%1: błąd zapisu: </translation>
    </message>
    <message>
        <source>A small, exact desktop calculator: one window of a fixed size with a display and eighteen keys.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s own options, such as -platform NAME or -display DISPLAY, are passed to Qt.
The window&apos;s place is kept in $XDG_STATE_HOME/quilnorth.dat
(~/.local/state/quilnorth.dat when XDG_STATE_HOME is not set).
See %1(1) for more.
</source>
        <translation>Mały, dokładny kalkulator: jedno okno o stałym rozmiarze z wyświetlaczem i osiemnastoma klawiszami.

  -h, --help     wyświetla tę pomoc i kończy pracę
  -v, --version  wyświetla wersję i kończy pracę

Własne opcje Qt, takie jak -platform NAZWA lub -display EKRAN, są przekazywane do Qt.
Położenie okna jest zachowywane w pliku $XDG_STATE_HOME/quilnorth.dat
(~/.local/state/quilnorth.dat, gdy zmienna XDG_STATE_HOME nie jest ustawiona).
Więcej informacji: man %1 (po angielsku).
</translation>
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
</TS>
