// Every text of the page in Polish: the fixed ones by the id of the element
// they fill (HTML), the others as functions of what they say.  texts-en.js
// has the same keys in English; web/tests/texts.test.mjs holds the two
// tables to each other.  The program's own lines are never translated:
// they are Polish without diacritics, as it prints them.
// A count with its noun: Polish has one form for 1, one for 2 to 4
// (but 12 to 14, and again after 22, 23, 24), and one for the rest.

function count(n, one, few, many) {
    const tens = Math.abs(n) % 100;
    const units = tens % 10;
    return n + ' ' + (n === 1 ? one
        : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few : many);
}

const pl = {
    lang: 'pl',
    // The language's own name, for its link.
    name: 'Polski',
    title: 'Simpson tako rzecze: całka złożoną metodą Simpsona',
    languages: 'Język / Language',
    // The notice without JavaScript, which the build writes into
    // index.html (cmake/PageHtml.mjs).
    // Its version names the source archive of the release.
    noScript(version) {
        return 'Ta strona uruchamia program <code>simpson</code> w ' +
            'przeglądarce, a bez JavaScriptu nie może: włącz go albo ' +
            'uruchom program w terminalu. Program jest w tym samym wydaniu ' +
            'co ta strona: pakiet dla Debiana i archiwa dla Linuksa, ' +
            'Windows i WASI, a jego źródło to <code>simpson-' + version +
            '-src.tar.gz</code>, którego README mówi, jak go zbudować ' +
            'i zainstalować.';
    },
    fixed: {
        naglowek: 'Simpson tako rzecze',
        wstep: 'Program <code>simpson</code> całkuje funkcję ' +
            '<var>f</var>(<var>x</var>) = e<sup>−<var>x</var>²</sup> + 0.5 + ' +
            'sin <var>x</var> złożoną metodą Simpsona: dzieli przedział na ' +
            'równe kroki i na każdym zastępuje <var>f</var> parabolą przez ' +
            'jej wartości na obu końcach i w środku kroku. Liczy ' +
            'w pojedynczej precyzji (float) i zaokrągla w tych samych, ' +
            'ustalonych miejscach na każdym komputerze, więc każdy daje ten ' +
            'sam wynik, cyfra w cyfrę. ' +
            'Ta strona uruchamia sam program, zbudowany dla WebAssembly, ' +
            'i pokazuje jego odpowiedź bez zmian.',
        umowa: 'Krok programu to jedna parabola, czyli dwa podprzedziały ' +
            'podręcznikowego wzoru Simpsona: 4 kroki to 8 podprzedziałów ' +
            'o szerokości <var>h</var> = krok / 2.',
        'etykieta-a': 'Początek przedziału',
        'etykieta-b': 'Koniec przedziału',
        'etykieta-n': 'Liczba kroków',
        oblicz: 'Oblicz',
        'naglowek-odpowiedzi': 'Odpowiedź programu',
        kopiuj: 'Kopiuj odnośnik',
        'etykieta-trapezy': 'Pokaż trapezy (wzór trapezów strony na tych ' +
            'samych punktach)',
        'regula-podpis': 'Wykres <var>f</var> (linia), punkty, w których ' +
            'program liczy <var>f</var>: końce kroków (kropki) i ich środki ' +
            '(kółka), granice kroków (pionowe kreski) i parabola Simpsona na ' +
            'każdym kroku. Pole pod parabolami to wynik: niebieskie dodaje się ' +
            'do niego, czerwone odejmuje (pod osią, albo nad nią, gdy ' +
            '<var>b</var> &lt; <var>a</var>).',
        'regula-wskazowka': 'Dotknij punktu albo wskaż go, żeby zobaczyć ' +
            '<var>x</var> i <var>f</var>(<var>x</var>); z klawiatury: ' +
            'zaznacz rysunek i przechodź strzałkami.',
        'tabela-tytul': 'Tabela punktów reguły',
        'tabela-opis': 'Wynik to suma wag razy <var>f</var>(<var>x</var>), ' +
            'razy krok / 6, czyli <var>h</var> / 3; punkty wewnątrz ' +
            'przedziału są wspólne dwóm krokom, stąd waga 2. Liczby są ' +
            'takie, jakie liczy program (float).',
        'kolumna-punkt': 'punkt',
        'kolumna-waga': 'waga',
        'legenda-wynik': 'błąd wyniku programu (float, bez wypisania)',
        'legenda-regula': 'błąd samej reguły Simpsona (dokładne węzły, ' +
            'double), tam gdzie wystaje ponad zaokrąglenia double',
        'legenda-trapez': 'błąd wzoru trapezów strony (te same punkty, float)',
        'legenda-regula-trapez': 'błąd samego wzoru trapezów (dokładne ' +
            'węzły, double)',
        'legenda-nachylenie': 'nachylenie −4, prawo <var>h</var><sup>4</sup>: ' +
            'dekadę nad błędem samej reguły Simpsona',
        'legenda-nachylenie-trapez': 'nachylenie −2, prawo ' +
            '<var>h</var><sup>2</sup>: dekadę nad błędem samego wzoru trapezów',
        'legenda-granica': 'pół jednostki szóstej cyfry: tyle mniej więcej ' +
            'dodaje wypisanie sześciu cyfr',
        'legenda-biezacy': 'bieżąca liczba kroków',
        'zbieznosc-podpis': 'Błąd na osiach logarytmicznych. Gdy kroki ' +
            'są dość małe, błąd samej reguły maleje jak ' +
            '<var>h</var><sup>4</sup>, a wzoru trapezów jak ' +
            '<var>h</var><sup>2</sup>; przy kilku dużych krokach wzór ' +
            'trapezów może wypaść bliżej. Wynik programu idzie za regułą, ' +
            'dopóki nie dojdzie do zaokrągleń pojedynczej precyzji, które ' +
            'z każdym krokiem rosną; tam o tym, który wzór jest bliżej, ' +
            'decydują zaokrąglenia.',
        'zapisz-regule-svg': 'Zapisz rysunek (SVG)',
        'zapisz-regule-csv': 'Zapisz punkty (CSV)',
        'zapisz-blad-svg': 'Zapisz wykres (SVG)',
        'zapisz-blad-csv': 'Zapisz dane (CSV)',
        'dane-tytul': 'Dane wykresu błędu',
        'kolumna-kroki': 'kroki',
        'kolumna-wynik': 'błąd wyniku',
        'kolumna-regula': 'błąd reguły',
        'kolumna-trapez': 'błąd trapezów',
    },
    sliderLabel: 'Suwak liczby kroków',
    fewerSteps: 'Jeden krok mniej',
    moreSteps: 'Jeden krok więcej',
    fieldNames: { a: 'Początek przedziału', b: 'Koniec przedziału',
                  n: 'Liczba kroków' },
    fieldEmpty(name) {
        return 'Pole „' + name + '” jest puste.';
    },
    fieldBlank(name) {
        return 'Pole „' + name + '” zawiera odstęp albo koniec wiersza: ' +
            'program wziąłby je za dwie odpowiedzi.';
    },
    notRun: 'Programu nie uruchomiono.',
    crashed: 'Program przerwał działanie: ',
    noStatus: 'Bez kodu wyjścia: to awaria, nie wynik.',
    exitStatus(status) {
        return 'Kod wyjścia: ' + status;
    },
    working: 'Liczę…',
    answers(a, b, n) {
        return 'Odpowiedzi: a = ' + a + ', b = ' + b + ', n = ' + n + '.';
    },
    read(a, b, n) {
        return 'Program odczytał: a = ' + a + ', b = ' + b + ', n = ' + n + '.';
    },
    cut(kept, length) {
        return kept + '… (' + count(length, 'znak', 'znaki', 'znaków') + ')';
    },
    exact(value) {
        return 'Wartość dokładna: ' + value + '.';
    },
    tooSmall: 'co do modułu mniej niż 1e-1800',
    noStep: 'Przy liczbie kroków 0 lub mniejszej program nic nie całkuje ' +
        'i wypisuje 0.',
    errorOfZero(error) {
        return 'Błąd wyniku: ' + error + '.';
    },
    // The error of the result in its parts.
    partsTitle: 'Błąd wyniku i jego części',
    partsWorking: 'Liczę części błędu…',
    partStep(h, last, b, drift) {
        return 'Krok: h = krok / 2 = ' + h + '. Ostatni węzeł programu to ' +
            last + (drift === null ? ', dokładnie b.'
                : ', nie b = ' + b + ': węzły sumują krok we float, a ' +
                  'ich przesunięcie zmienia wynik o ' + drift + '.');
    },
    partFloat(value, error) {
        return 'Wynik programu jako float: ' + value + '; jego błąd: ' +
            error + '.';
    },
    partPrinting(added, whole) {
        return 'Wypisanie sześciu cyfr dodaje ' + added + ', więc błąd ' +
            'wypisanego wyniku to ' + whole + '.';
    },
    partRule(error) {
        return 'Błąd samej reguły (Simpson na dokładnych węzłach a + k·h, ' +
            'bez zaokrągleń): ' + error + '. Tę część zmniejsza więcej kroków.';
    },
    // After the rule's own error, where the error figure leaves it out.
    ruleNotDrawn: ' Wykres błędu go nie pokazuje: liczy tę regułę w double, ' +
        'a przy tylu krokach jej błąd ginie w zaokrągleniach double; tu ' +
        'strona liczy go dokładnie.',
    partRounding(error, nodes, rest) {
        return 'Zaokrąglenia (węzły, f i sumy we float): ' + error +
            ', z tego węzły ' + nodes + ', a f i sumy ' + rest + '.';
    },
    rules: {
        empty: 'Przedział jest pusty (a = b): nie ma czego całkować, ' +
            'więc każda część błędu jest zerem.',
        rule: 'Przy tej liczbie kroków przeważa błąd samej reguły: więcej ' +
            'kroków jeszcze pomaga.',
        rounding: 'Przy tej liczbie kroków przeważają zaokrąglenia: więcej ' +
            'kroków już nie pomaga.',
        printing: 'Przy tej liczbie kroków przeważa wypisanie sześciu cyfr: ' +
            'wynik jest dobry do ostatniej wypisanej cyfry.',
    },
    typed(moved, integral, rounding) {
        return 'Program liczy na liczbach float, więc bierze ' +
            moved.join(' i ') + '. Całka po przedziale wpisanym wynosi ' +
            integral + '; zaokrąglenie końców do float zmienia ją o ' +
            rounding + '.';
    },
    typedError(error) {
        return ' Ta część błędu zostaje przy każdej liczbie kroków: ' +
            'względem całki po przedziale wpisanym błąd wyniku wynosi ' +
            error + '.';
    },
    movedEnd(float, typed) {
        return float + ' zamiast wpisanego ' + typed;
    },
    exactly(digits, whole) {
        return digits + ' (dokładnie ' + whole + ')';
    },
    stepOverflow: 'Krok (b − a) / n wychodzi poza zakres liczb float ' +
        '(największa to 3.40282e+38): jest nieskończony, więc węzły za ' +
        'pierwszym też, a f w nich nie jest liczbą. Dlatego program ' +
        'wypisuje nan („nie liczba”).',
    nodeOverflow: 'Krok jest skończony, ale ostatnie węzły, sumowane we ' +
        'float, wychodzą poza zakres liczb float (największa to ' +
        '3.40282e+38): są nieskończone, a f w nich nie jest liczbą. ' +
        'Dlatego program wypisuje nan („nie liczba”).',
    areaOverflow: 'Pole kroku albo suma pól wychodzi poza zakres liczb ' +
        'float (największa to 3.40282e+38). Program wypisuje wtedy inf ' +
        '(nieskończoność), a nan („nie liczba”), gdy dodaje ' +
        'nieskończoności o przeciwnych znakach.',
    trapezoid(n, t2n, error2n, tn, errorN) {
        return 'Dla porównania strona, nie program, liczy wzór trapezów na ' +
            'tych samych ' + (2 * n + 1) + ' punktach, z tymi samymi ' +
            'wartościami f, też we float: ' + t2n + ', błąd ' + error2n +
            '; na samych węzłach (' + count(n + 1, 'punkt', 'punkty', 'punktów') +
            '): ' + tn +
            ', błąd ' + errorN + '.';
    },
    // Where the page's trapezoid rule comes closer than the program's
    // float result, why: the rule's own error (few steps) or rounding.
    trapezoidCloser(why) {
        return why === 'rule'
            ? ' Tu wzór trapezów jest bliżej wartości dokładnej niż wynik ' +
              'programu: przy tak dużych krokach błąd reguły Simpsona nie ' +
              'maleje jeszcze jak h⁴, bo to prawo mówi o krokach dość małych.'
            : ' Tu wzór trapezów jest bliżej wartości dokładnej niż wynik ' +
              'programu, bo przy tylu krokach o obu błędach decydują już ' +
              'zaokrąglenia float, nie reguły: to, który wynik wypadnie ' +
              'bliżej, zależy od zaokrągleń.';
    },
    identity(combined, result) {
        return 'Reguła Simpsona to wzór trapezów bez jego wiodącego błędu: ' +
            '(4·T₂ₙ − Tₙ) / 3 = ' + combined + ', a program dał ' + result +
            ' (różnica to zaokrąglenia float).';
    },
    linkLacks(names) {
        return 'W odnośniku brakuje: ' + names.join(', ') +
            '. Uzupełnij i naciśnij „Oblicz”.';
    },
    linkUnknown(names) {
        return 'Strona nie zna parametrów odnośnika ' + names.join(', ') +
            ' (zna a, b, n i lang), więc liczy przykład.';
    },
    copied: 'Skopiowano odnośnik.',
    linkIs: 'Odnośnik: ',
    linkTooLong: 'Te odpowiedzi są za długie na odnośnik.',
    // The rule's picture.
    steps(n) {
        return count(n, 'krok', 'kroki', 'kroków');
    },
    subintervals(n) {
        return count(n, 'podprzedział', 'podprzedziały', 'podprzedziałów');
    },
    ruleTitle(n, a, b) {
        return 'Reguła Simpsona: ' + pl.steps(n) +
            (n >= 1 ? ' = ' + pl.subintervals(2 * n) : '') + ', od ' +
            a + ' do ' + b;
    },
    ruleDescription(low, high, parabolas, points, reversed) {
        return 'Funkcja f na przedziale od ' + low + ' do ' + high + '; ' +
            (parabolas > 0
                ? count(parabolas, 'parabola', 'parabole', 'parabol') +
                  ' Simpsona przez ' + points + ' punktów programu, końce ' +
                  'kroków i ich środki, pole pod nimi zacieniowane' +
                  (reversed ? ', przedział odwrócony (b < a), więc pole nad ' +
                              'osią liczy się ze znakiem minus' : '')
                : 'żadnego kroku, nic do zacieniowania') + '.';
    },
    stepEnd: 'koniec kroku',
    stepMiddle: 'środek kroku',
    tableSheets(sheets) {
        return 'Wydrukowana, tabela zajmie ' +
            count(sheets, 'kartkę', 'kartki', 'kartek') + ' A4, w dwóch ' +
            'kolumnach, po kartce z odpowiedzią i rysunkami.';
    },
    tableEnd: 'koniec',
    tableMiddle: 'środek',
    // The error figure.
    errorTitle(mostSteps) {
        return 'Błąd wyniku dla 1 do ' + mostSteps + ' kroków';
    },
    errorDescription(exact, left, anchors) {
        return 'Błędy względem wartości dokładnej ' + exact + ', na osiach ' +
            'logarytmicznych: wyniku programu, samej reguły Simpsona i wzoru ' +
            'trapezów strony' + left + anchors + '.';
    },
    errorLeft(zero, notFinite) {
        const parts = [];
        if (zero > 0) {
            parts.push('dla ' + zero + (zero === 1 ? ' liczby' : ' liczb') +
                       ' kroków błąd wynosi 0');
        }
        if (notFinite > 0) {
            parts.push('dla ' + notFinite + (notFinite === 1 ? ' liczby'
                : ' liczb') + ' kroków wynik nie jest liczbą skończoną (inf ' +
                       'albo nan)');
        }
        return parts.length === 0 ? ''
            : '; ' + parts.join(', a ') + ', więc nie ma ich na wykresie';
    },
    errorAnchors(simpson, trapezoid) {
        return (simpson === null ? '; błąd samej reguły ginie w zaokrągleniu ' +
                'double, więc nie ma linii o nachyleniu −4'
            : '; linia o nachyleniu −4 dekadę nad błędem samej reguły przy ' +
              simpson + (simpson === 1 ? ' kroku' : ' krokach')) +
            (trapezoid === null ? ''
                : '; linia o nachyleniu −2 dekadę nad błędem samego wzoru ' +
                  'trapezów przy ' + trapezoid +
                  (trapezoid === 1 ? ' kroku' : ' krokach'));
    },
    errorNone: 'Żadnego błędu do pokazania',
    errorExact: 'Wynik jest dokładny dla każdej liczby kroków.',
    errorNoFinite: 'Żaden wynik nie jest liczbą skończoną.',
    // A cell of the error figure's table whose error double rounding
    // leaves no digit of.
    lost: 'utracony w zaokrągleniu',
    // A cell of that table whose sum left the range of its numbers.
    overflowed: 'suma przepełniona',
    axisSteps: 'liczba kroków',
    axisError: '|błąd|',
    // Said to a screen reader once for each computation, after the
    // program's line (which is said in Polish, as it is printed): its
    // error, briefly.
    announceError(error) {
        return error === null ? '' : '; błąd ' + error;
    },
    meaning: null,
};

export default pl;
