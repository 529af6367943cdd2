// The windows' commands read from the sources: a command whose press reaches a function that writes
// (its handler, the methods of its window it calls, the functions they call) is on the rights table's
// list of commands, so the window sweep holds it grey for whom that write refuses, or the table says
// why it is not.
#include "tests/common/rakstitaji/RakstisanasSkenesana.h"
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace skenesana;

namespace {

// A command as its window makes it: its object name (or, where it has none, the name of what holds
// it), the class whose function makes it, and what its press runs: a handler's text or a method named.
struct Komanda {
    QString fails, klase, vards;
    bool nosaukta = true; // vards is its object name
    QString mainigais;    // the member or variable holding it, where one does
    QString apstradatajs; // the handler's text
    QString metode;       // or "Class::method" handed as its handler
};

// A string literal that may be an object name, bare or wrapped ("BtNew", QStringLiteral("BtNew")).
const QRegularExpression& nosaukums() {
    static const QRegularExpression r(QStringLiteral(
        R"re(^\s*(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|u)?\s*\(?\s*"([A-Za-z_]\w*)"\s*\)?\s*$)re"));
    return r;
}

// The arguments of a call's bracketed text, split at their commas outside brackets and literals.
QStringList dalas(const QString& a) {
    QStringList r;
    int dz = 0;
    qsizetype no = 1;
    for (qsizetype k = 1; k + 1 < a.size(); ++k) {
        k = literalaBeigas(a, k);
        const QChar c = a[k];
        if (c == u'(' || c == u'[' || c == u'{') ++dz;
        if (c == u')' || c == u']' || c == u'}') --dz;
        if (c == u',' && dz == 0) {
            r << a.mid(no, k - no);
            no = k + 1;
        }
    }
    if (a.size() >= 2) r << a.mid(no, a.size() - 1 - no);
    return r;
}

// The first argument naming an object, or empty.
QString objektaVards(const QStringList& args) {
    for (const QString& a : args) {
        const auto m = nosaukums().match(a);
        if (m.hasMatch()) return m.captured(1);
    }
    return {};
}

// A handler argument: a lambda (its text) or a method handed ("Class::method"); the rest (a variable
// holding a function) is no handler of its own.
bool apstradatajs(const QString& a, QString& teksts, QString& metode) {
    static const QRegularExpression lambda(QStringLiteral(R"re(^\s*\[[^\]]*\]\s*(?:\([^)]*\))?[^{]*\{)re"));
    static const QRegularExpression norade(QStringLiteral(R"re(^\s*&\s*(\w+)::(\w+)\s*$)re"));
    if (lambda.match(a).hasMatch()) {
        teksts = a;
        return true;
    }
    const auto m = norade.match(a);
    if (m.hasMatch()) {
        metode = m.captured(1) + QStringLiteral("::") + m.captured(2);
        return true;
    }
    return false;
}

// The object names of a table's rows, each row's first: the rows of `NAME[] = {{"A", …}, …}` (of the
// body, else of its file) or of a list written in the loop itself (`{std::pair{"A", …}, …}`).
QStringList rinduVardi(const QString& saraksts, const QString& kermenis, const QString& fails) {
    QString saturs;
    if (saraksts.trimmed().startsWith(u'{')) {
        saturs = saraksts.trimmed();
    } else {
        static const QRegularExpression vards(QStringLiteral(R"re(^\s*(\w+)\s*$)re"));
        const auto n = vards.match(saraksts);
        if (!n.hasMatch()) return {};
        const QRegularExpression deklaracija(
            QStringLiteral(R"re(\b%1\s*(?:\[\s*\w*\s*\])*\s*=?\s*\{)re").arg(n.captured(1)));
        for (const QString* t : {&kermenis, &fails}) {
            const auto d = deklaracija.match(*t);
            if (!d.hasMatch()) continue;
            saturs = t->mid(d.capturedEnd() - 1, kermenaBeigas(*t, d.capturedEnd()) - d.capturedEnd() + 2);
            break;
        }
    }
    if (saturs.size() < 2) return {};
    static const QRegularExpression literals(QStringLiteral(R"re("([A-Za-z_]\w*)")re"));
    QStringList r;
    for (const QString& rinda :
         dalas(QLatin1Char('(') + saturs.mid(1, saturs.size() - 2) + QLatin1Char(')'))) {
        const auto m = literals.match(rinda);
        if (m.hasMatch()) r << m.captured(1);
    }
    return r;
}

// The loops of a body around place `p`, innermost first: the names their variable binds (a structured
// binding's first) and the list they walk.
struct Cikls {
    QString mainigais, saraksts;
};
std::vector<Cikls> cikliAp(const QString& t, qsizetype p) {
    static const QRegularExpression cikls(QStringLiteral(
        R"re(\bfor\s*\(\s*(?:const\s+)?(?:auto|[\w:<>]+)\s*[&*]?\s*(?:\[\s*(\w+)[^\]]*\]|(\w+))\s*:)re"));
    std::vector<Cikls> r;
    for (auto m = cikls.globalMatch(t.left(p)); m.hasNext();) {
        const auto x = m.next();
        const qsizetype galva = t.indexOf(u'(', x.capturedStart());
        const QString a = argumenti(t, galva);
        const qsizetype aiz = galva + a.size();
        if (aiz > p) continue;
        // what the loop runs: a block, else its one statement (with the block of an `if` in it)
        qsizetype i = aiz;
        while (i < t.size() && t[i].isSpace())
            ++i;
        qsizetype beigas = t.size();
        if (i < t.size() && t[i] == u'{') {
            beigas = kermenaBeigas(t, i + 1);
        } else {
            int dz = 0;
            for (qsizetype k = i; k < t.size(); ++k) {
                k = literalaBeigas(t, k);
                if (t[k] == u'(') ++dz;
                if (t[k] == u')') --dz;
                if (t[k] == u'{' && dz == 0) {
                    beigas = kermenaBeigas(t, k + 1);
                    break;
                }
                if (t[k] == u';' && dz == 0) {
                    beigas = k;
                    break;
                }
            }
        }
        if (p > beigas) continue;
        const QString v = x.captured(1).isEmpty() ? x.captured(2) : x.captured(1);
        const qsizetype kols = a.indexOf(u':', x.capturedEnd() - galva - 1);
        r.insert(r.begin(), {v, a.mid(kols + 1, a.size() - kols - 2)});
    }
    return r;
}

QHash<QString, QString> mainigoVardi(const QString& t);

// The commands that function `f` of file text `fails` makes and connects. `veidotaji`: the names of
// the functions that make a command from an object name and a handler handed to them (ui::Actions'
// add), beside the body's own local helpers that do (a window's poga(…)); `mainigie`: what each
// variable of the class or file holding a command is named, by its setObjectName or the maker it was
// assigned from. A command named from a loop's row is each row's command; one held by a local
// variable the scan cannot name is left unnamed.
void funkcijasKomandas(const Funkcija& f, const QString& fails, const QSet<QString>& veidotaji,
                       const QHash<QString, QString>& mainigie,
                       const std::function<QString(const QString&)>& loceklis, std::vector<Komanda>& r) {
    const QString& t = f.kermenis;
    QSet<QString> vietejie = veidotaji;
    static const QRegularExpression vietejs(QStringLiteral(R"re(\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\()re"));
    static const QRegularExpression taisa(QStringLiteral(
        R"re(\bnew\s+Q(?:Action|PushButton|ToolButton)\b|(?:\.|->)\s*add\s*\(|\baddAction\s*\(|\b\w*[Pp]oga\s*\()re"));
    for (auto m = vietejs.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        const qsizetype b = t.indexOf(u'{', x.capturedEnd() - 1 + argumenti(t, x.capturedEnd() - 1).size());
        if (b < 0) continue;
        const qsizetype e = kermenaBeigas(t, b + 1);
        if (taisa.match(t.mid(b, e - b)).hasMatch()) vietejie.insert(x.captured(1));
    }
    static const QRegularExpression signali(QStringLiteral(
        R"re(^\s*&\s*Q(?:PushButton|AbstractButton|ToolButton|Action|CheckBox|RadioButton)::(?:clicked|triggered|toggled)\s*$)re"));
    static const QRegularExpression izsaukums(QStringLiteral(R"re((?:(?:\.|->)\s*)?\b(\w+)\s*\()re"));
    static const QRegularExpression mainigais(QStringLiteral(R"re(^\s*(?:this->|\w+->)?(\w+)\s*$)re"));
    static const QRegularExpression literals(QStringLiteral(R"re("([A-Za-z_]\w*)")re"));
    const QHash<QString, QString> savieVardi = mainigoVardi(t);
    // the names from the rows of the innermost loop whose variable `teksts` names
    const auto noCikla = [&](qsizetype p, const QString& teksts) -> QStringList {
        for (const Cikls& c : cikliAp(t, p))
            if (QRegularExpression(QStringLiteral(R"re(\b%1\b)re").arg(c.mainigais)).match(teksts).hasMatch())
                return rinduVardi(c.saraksts, t, fails);
        return {};
    };
    for (auto m = izsaukums.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        const QString v = x.captured(1);
        const bool connect = v == QLatin1String("connect");
        const bool on = v == QLatin1String("on") && (x.captured(0).startsWith(QLatin1Char('.')) ||
                                                     x.captured(0).startsWith(QLatin1String("->")));
        if (!connect && !on && !vietejie.contains(v)) continue;
        const QStringList a = dalas(argumenti(t, x.capturedEnd() - 1));
        Komanda k{f.fails, f.klase, {}, true, {}, {}, {}};
        QStringList vardi;
        if (connect) {
            if (a.size() < 3 || !signali.match(a[1]).hasMatch()) continue;
            if (!apstradatajs(a.last(), k.apstradatajs, k.metode)) continue;
            // the sender: a literal in it (findChild, action), a loop's row, else the variable holding it
            const auto l = literals.match(a[0]);
            if (l.hasMatch()) {
                vardi << l.captured(1);
            } else if (vardi = noCikla(x.capturedStart(), a[0]); vardi.isEmpty()) {
                const auto n = mainigais.match(a[0]);
                if (!n.hasMatch()) continue;
                const QString var = n.captured(1);
                k.mainigais = var;
                const QRegularExpression deklareta(
                    QStringLiteral(R"re((?:\bauto\b|\b\w+\s*\*|\[[^\]]*)\s*&?\s*\b%1\b)re").arg(var));
                // a variable of the body's own is named by the body alone
                const bool savs = deklareta.match(t.left(x.capturedStart())).hasMatch();
                const QString nosaukts = savs ? savieVardi.value(var) : mainigie.value(var);
                if (!nosaukts.isEmpty()) {
                    vardi << nosaukts;
                } else {
                    // a local variable: named where the body makes or names it, maybe from a loop's
                    // row or by its place in a structured binding of the names a maker is handed
                    const QString pirms = t.left(x.capturedStart());
                    const QRegularExpression lokals(
                        QStringLiteral(R"re((?:\bauto\b|\b\w+\s*\*)\s*&?\s*\b%1\s*[=({])re").arg(var));
                    const QRegularExpression sasaiste(
                        QStringLiteral(R"re(\bauto\s*&?\s*\[([^\]]*\b%1\b[^\]]*)\]\s*=\s*[\w:.>-]+\s*\()re")
                            .arg(var));
                    const auto s = sasaiste.match(pirms);
                    if (s.hasMatch()) {
                        const QStringList vietas = s.captured(1).split(u',');
                        QStringList dotie;
                        for (auto i = literals.globalMatch(argumenti(pirms, s.capturedEnd() - 1));
                             i.hasNext();)
                            dotie << i.next().captured(1);
                        for (qsizetype i = 0; i < vietas.size(); ++i)
                            if (vietas[i].trimmed() == var && i < dotie.size()) vardi << dotie[i];
                    } else if (lokals.match(pirms).hasMatch()) {
                        const QRegularExpression kur(
                            QStringLiteral(R"re(\b%1\s*(?:->\s*setObjectName\s*\(|=)([^;]*);)re").arg(var));
                        QString ka;
                        for (auto i = kur.globalMatch(pirms); i.hasNext();)
                            ka += i.next().captured(1);
                        vardi = noCikla(x.capturedStart(), ka);
                    } else if (const QString n = loceklis(var); !n.isEmpty()) {
                        // a member, named after its object as the windows name theirs
                        vardi << n;
                    }
                    if (vardi.isEmpty()) {
                        k.vards = var;
                        k.nosaukta = false;
                    }
                }
            }
        } else {
            bool ir = false;
            for (const QString& x : a)
                if (apstradatajs(x, k.apstradatajs, k.metode)) ir = true;
            if (!ir) continue;
            // the member the maker's command is put in
            static const QRegularExpression pieskirts(QStringLiteral(R"re(\b(\w+)\s*=\s*$)re"));
            k.mainigais = pieskirts.match(t.left(x.capturedStart())).captured(1);
            const QString vv = objektaVards(a);
            if (!vv.isEmpty())
                vardi << vv;
            else
                vardi = noCikla(x.capturedStart(), a.join(u','));
            if (vardi.isEmpty()) continue;
        }
        if (!k.nosaukta) {
            r.push_back(std::move(k));
            continue;
        }
        for (const QString& n : vardi) {
            Komanda kk = k;
            kk.vards = n;
            r.push_back(std::move(kk));
        }
    }
}

} // namespace

namespace {

// A write a command's press reaches: the function that writes, what it writes first, the kinds and
// actions its questions name.
struct Sasniegta {
    QString kas, ko;
    QSet<QString> veidi, darbibas;
};

// The windows whose name comes with the description they are opened with, by class: the names its
// openers hand it.
const std::vector<std::pair<const char*, std::vector<const char*>>>& dotieVardi() {
    static const std::vector<std::pair<const char*, std::vector<const char*>>> r{
        {"TKontesanasKarteForm",
         {"IzrakstisanasKontesana", "SanemsanasKontesana", "ParvKonti", "ReverssPVNKonti",
          "AtgriesanasKontesana"}},
    };
    return r;
}

// The sources' classes, functions and commands, as the scan of the windows reads them.
class Logi {
public:
    explicit Logi(const std::vector<Avots>& avoti, const std::vector<Funkcija>& funkcijas) : m_f(funkcijas) {
        for (const RakstisanaBezTiesibam& t : FunkcijasBezTiesibam())
            m_atlauti.insert(t.kas);
        for (const Avots& a : avoti)
            m_teksti[a.fails] = a.teksts;
        static const QRegularExpression klase(
            QStringLiteral(R"re(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*([^;{]*)\{)re"));
        static const QRegularExpression bazes(
            QStringLiteral(R"re((?:public|protected|private)?\s*(?:\w+::)*(\w+))re"));
        for (const Avots& a : avoti)
            for (auto m = klase.globalMatch(a.teksts); m.hasNext();) {
                const auto x = m.next();
                for (auto b = bazes.globalMatch(x.captured(2)); b.hasNext();) {
                    const QString v = b.next().captured(1);
                    if (v != QLatin1String("public") && v != QLatin1String("protected") &&
                        v != QLatin1String("private"))
                        m_bazes[x.captured(1)].insert(v);
                }
            }
        // the windows that take their name from the description they are opened with
        for (const auto& [klase, vardi] : dotieVardi())
            for (const char* v : vardi)
                m_formas[QLatin1String(klase)].insert(QLatin1String(v));
        for (size_t i = 0; i < m_f.size(); ++i) {
            const Funkcija& f = m_f[i];
            if (!f.klase.isEmpty()) {
                m_metodes[f.klase + QStringLiteral("::") + f.vards].push_back(i);
                m_klasesFunkcijas[f.klase].push_back(i);
                m_klasesFaili[f.klase].insert(f.fails);
            } else if (f.lokala) {
                m_vietejas[f.fails + QLatin1Char(' ') + f.vards].push_back(i);
            } else {
                m_brivas[f.vards].push_back(i);
            }
        }
        // a window's name: what its constructor hands the form it is made on
        for (const Funkcija& f : m_f) {
            if (f.klase.isEmpty() || f.vards != f.klase || !irLogs(f.klase)) continue;
            static const QRegularExpression bazesIzsaukums(QStringLiteral(R"re(^\s*(?:\w+::)*(\w+)\s*\()re"));
            const auto b = bazesIzsaukums.match(f.inicializetaji);
            if (!b.hasMatch() || !m_bazes.value(f.klase).contains(b.captured(1))) continue;
            const QString izsaukums = argumenti(f.inicializetaji, b.capturedEnd() - 1);
            const QStringList a = dalas(izsaukums);
            QString v = objektaVards(a);
            // a constant of its file, or a name in a description it hands on
            static const QRegularExpression vards(QStringLiteral(R"re(\b([A-Za-z_]\w*)\b)re"));
            const Konstantes konstantes = failaKonstantes(m_teksti.value(f.fails));
            for (int k = 1; v.isEmpty() && k < a.size(); ++k)
                for (auto n = vards.globalMatch(a[k]); v.isEmpty() && n.hasNext();)
                    v = konstantes.value(n.next().captured(1)).value(0);
            static const QRegularExpression literals(QStringLiteral(R"re("([A-Za-z_]\w*)")re"));
            if (v.isEmpty()) v = literals.match(izsaukums).captured(1);
            if (!v.isEmpty()) m_formas[f.klase].insert(v);
        }
    }

    // Whether `klase` is a window: ui::Form or a class made on one.
    bool irLogs(const QString& klase, int dz = 0) const {
        if (klase == QLatin1String("Form")) return true;
        if (dz > 8) return false;
        for (const QString& b : m_bazes.value(klase))
            if (irLogs(b, dz + 1)) return true;
        return false;
    }

    // The windows' names a command made in a function of `klase` (or a free function with `parametri`)
    // belongs to: its window's own; a window's base class's, each window made on it; a helper class's,
    // the window its constructor is handed.
    // Each with the window class that names it.
    QSet<std::pair<QString, QString>> formas(const QString& klase, const QString& parametri) const {
        const QString atslega = klase + QLatin1Char('|') + (klase.isEmpty() ? parametri : QString());
        if (const auto i = m_formuAtmina.find(atslega); i != m_formuAtmina.end()) return i.value();
        return m_formuAtmina[atslega] = atrastFormas(klase, parametri);
    }
    QSet<std::pair<QString, QString>> atrastFormas(const QString& klase, const QString& parametri) const {
        QSet<std::pair<QString, QString>> r;
        if (!klase.isEmpty() && irLogs(klase)) {
            for (const QString& v : m_formas.value(klase))
                r.insert({v, klase});
            if (r.isEmpty())
                for (auto i = m_bazes.begin(); i != m_bazes.end(); ++i)
                    if (i.value().contains(klase)) r.unite(formas(i.key(), {}));
            return r;
        }
        QString p = parametri;
        if (!klase.isEmpty())
            for (size_t i : m_metodes.value(klase + QStringLiteral("::") + klase))
                p += m_f[i].parametri;
        static const QRegularExpression raditajs(QStringLiteral(R"re(\b(\w+)\s*[*&])re"));
        for (auto m = raditajs.globalMatch(p); m.hasNext();) {
            const QString t = m.next().captured(1);
            if (t != klase && irLogs(t)) return formas(t, {});
        }
        return r;
    }
    // The window class a command of `klase` works on: itself, or the window a helper is handed.
    QString logaKlase(const QString& klase, const QString& parametri) const {
        if (klase.isEmpty() || irLogs(klase)) return klase;
        QString p = parametri;
        for (size_t i : m_metodes.value(klase + QStringLiteral("::") + klase))
            p += m_f[i].parametri;
        static const QRegularExpression raditajs(QStringLiteral(R"re(\b(\w+)\s*[*&])re"));
        for (auto m = raditajs.globalMatch(p); m.hasNext();) {
            const QString t = m.next().captured(1);
            if (t != klase && irLogs(t)) return t;
        }
        return {};
    }

    // The writes a handler's text reaches, run in a function of `klase` in `fails` on window `logs`.
    std::vector<Sasniegta> sasniedz(const QString& teksts, const QString& fails, const QString& klase,
                                    const QString& logs, int dz = 0) {
        std::vector<Sasniegta> r;
        if (dz > 7) return r;
        QSet<size_t> redzetas;
        for (size_t i : izsauktas(teksts, fails, klase, logs)) {
            if (redzetas.contains(i)) continue;
            redzetas.insert(i);
            for (const Sasniegta& s : funkcijas(i, logs, dz + 1))
                if (std::none_of(r.begin(), r.end(), [&](const Sasniegta& x) { return x.kas == s.kas; }))
                    r.push_back(s);
        }
        // a writer class used
        static const QRegularExpression rakstitajs(QStringLiteral(R"re(\b(TO_\w+Table)\s+\w+\s*[({])re"));
        for (auto m = rakstitajs.globalMatch(teksts); m.hasNext();) {
            const QString k = m.next().captured(1);
            RakstitajaVeids v;
            if (!RakstitajsPecKlases(k, v)) continue;
            r.push_back({k, k, {QStringLiteral("*")}, {QStringLiteral("*")}});
        }
        return r;
    }

    const Funkcija& funkcija(size_t i) const { return m_f[i]; }
    const std::vector<Funkcija>& visas() const { return m_f; }
    QStringList klasesFaili(const QString& k) const {
        QStringList r(m_klasesFaili.value(k).begin(), m_klasesFaili.value(k).end());
        r.sort();
        return r;
    }
    QString teksts(const QString& fails) const { return m_teksti.value(fails); }
    // The object name of command `k` in a window of class `logs`: a window made on the class that
    // makes the command may rename the member holding it.
    QString vards(const Komanda& k, const QString& logs) const {
        if (k.mainigais.isEmpty() || logs == k.klase) return k.vards;
        const QRegularExpression parsaukts(
            QStringLiteral(
                R"re(\b%1\s*->\s*setObjectName\s*\(\s*(?:QStringLiteral|QLatin1String)?\s*\(?\s*"(\w+)")re")
                .arg(k.mainigais));
        for (size_t i : m_klasesFunkcijas.value(logs))
            if (const auto m = parsaukts.match(m_f[i].kermenis); m.hasMatch()) return m.captured(1);
        return k.vards;
    }
    // The files of `k`'s functions and of the classes it is made on.
    QStringList arBazuFailiem(const QString& k, int dz = 0) const {
        QStringList r = klasesFaili(k);
        if (dz < 6)
            for (const QString& b : m_bazes.value(k))
                r << arBazuFailiem(b, dz + 1);
        return r;
    }

private:
    // The functions a text calls, as the scan can tell them: a method of its class or of its
    // window (itself, through `this`, or through the window a helper holds), a method named with
    // its class, a function of its file or one of the sources of that name.
    std::vector<size_t> izsauktas(const QString& teksts, const QString& fails, const QString& klase,
                                  const QString& logs) const {
        static const QRegularExpression izsaukums(
            QStringLiteral(R"re((?:\b(\w+)\s*(?:->|\.)\s*|\b(\w+)::|(?<![\w.>:]))(\w+)\s*\()re"));
        static const QSet<QString> nav{QStringLiteral("if"),     QStringLiteral("for"),
                                       QStringLiteral("while"),  QStringLiteral("switch"),
                                       QStringLiteral("return"), QStringLiteral("sizeof"),
                                       QStringLiteral("catch"),  QStringLiteral("connect")};
        std::vector<size_t> r;
        const auto pievienot = [&](const std::vector<size_t>& x) { r.insert(r.end(), x.begin(), x.end()); };
        for (auto m = izsaukums.globalMatch(teksts); m.hasNext();) {
            const auto x = m.next();
            const QString sanemejs = x.captured(1), kl = x.captured(2), v = x.captured(3);
            if (nav.contains(v)) continue;
            if (!kl.isEmpty()) {
                pievienot(metodes(kl, v));
                continue;
            }
            if (!sanemejs.isEmpty() && sanemejs != QLatin1String("this")) {
                // a method of the window through the pointer a helper holds to it
                const QString t = tips(sanemejs, fails, klase);
                if (!t.isEmpty() && (t == logs || !irLogs(t))) pievienot(metodes(t, v));
                continue;
            }
            if (!klase.isEmpty() && !metodes(klase, v).empty()) {
                pievienot(metodes(klase, v));
                continue;
            }
            if (!logs.isEmpty() && logs != klase && !metodes(logs, v).empty()) {
                pievienot(metodes(logs, v));
                continue;
            }
            if (m_vietejas.contains(fails + QLatin1Char(' ') + v)) {
                pievienot(m_vietejas.value(fails + QLatin1Char(' ') + v));
                continue;
            }
            // a free function the sources define once
            if (m_brivas.value(v).size() == 1) pievienot(m_brivas.value(v));
        }
        return r;
    }

    // The methods `v` of class `k` and of the classes it is made on.
    std::vector<size_t> metodes(const QString& k, const QString& v, int dz = 0) const {
        std::vector<size_t> r = m_metodes.value(k + QStringLiteral("::") + v);
        if (r.empty() && dz < 6)
            for (const QString& b : m_bazes.value(k)) {
                r = metodes(b, v, dz + 1);
                if (!r.empty()) break;
            }
        return r;
    }

    // The class of what `vards` names in the functions of `klase` (a member) or in `fails`.
    QString tips(const QString& vards, const QString& fails, const QString& klase) const {
        const QString atslega = vards + QLatin1Char(' ') + fails + QLatin1Char(' ') + klase;
        if (const auto i = m_tipi.find(atslega); i != m_tipi.end()) return i.value();
        return m_tipi[atslega] = atrastTipu(vards, fails, klase);
    }
    QString atrastTipu(const QString& vards, const QString& fails, const QString& klase) const {
        QStringList kur{fails};
        if (!klase.isEmpty()) kur << klasesFaili(klase);
        for (const QString& f : kur)
            if (const QString t = deklaracijas(f).value(vards); !t.isEmpty()) return t;
        return {};
    }
    // The names a file (with its header) declares of a class of the sources: name -> the class.
    const QHash<QString, QString>& deklaracijas(const QString& fails) const {
        if (const auto i = m_deklaracijas.find(fails); i != m_deklaracijas.end()) return i.value();
        QHash<QString, QString>& r = m_deklaracijas[fails];
        QString t = m_teksti.value(fails);
        if (fails.endsWith(QLatin1String(".cpp")))
            if (const QString* g = galvene(fails)) t += *g;
        static const QRegularExpression unikals(
            QStringLiteral(R"re(\bstd::unique_ptr<\s*(\w+)\s*>\s*(\w+)\b)re"));
        static const QRegularExpression deklaracija(
            QStringLiteral(R"re(\b(\w+)\s*(?:\*|&|\s)\s*(?:const\s+)?\b(\w+)\s*(?=[;={),]|$))re"));
        for (const QRegularExpression* re : {&unikals, &deklaracija})
            for (auto m = re->globalMatch(t); m.hasNext();) {
                const auto x = m.next();
                if (!r.contains(x.captured(2)) && m_metodesKlases().contains(x.captured(1)))
                    r.insert(x.captured(2), x.captured(1));
            }
        return r;
    }
    const QString* galvene(const QString& fails) const {
        const auto i = m_teksti.find(fails.chopped(4) + QStringLiteral(".h"));
        return i == m_teksti.end() ? nullptr : &i.value();
    }
    const QSet<QString>& m_metodesKlases() const {
        if (m_klases.isEmpty())
            for (auto i = m_klasesFaili.begin(); i != m_klasesFaili.end(); ++i)
                m_klases.insert(i.key());
        return m_klases;
    }

    // The writes function `i` makes or reaches.
    std::vector<Sasniegta> funkcijas(size_t i, const QString& logs, int dz) {
        if (const auto k = m_atmina.find(i); k != m_atmina.end()) return k.value();
        m_atmina.insert(i, {}); // a call back into it adds nothing
        const Funkcija& f = m_f[i];
        const QString kas = f.fails + QLatin1Char(' ') + f.vards;
        std::vector<Sasniegta> r;
        const bool konstruktors = !f.klase.isEmpty() && (f.vards == f.klase || f.vards.startsWith(u'~'));
        // another window's code is its own commands', and so is a function making commands
        const bool citsLogs = !f.klase.isEmpty() && irLogs(f.klase) && f.klase != logs &&
                              !m_bazes.value(logs).contains(f.klase);
        static const QRegularExpression komandas(QStringLiteral(R"re(\bconnect\s*\()re"));
        // a function that quietly leaves its write out for whom the right refuses (a print that merges
        // the lines only where they may be changed) writes nothing the command needs a right for
        static const QRegularExpression klusi(QStringLiteral(
            R"re(\bif\s*\([^;{]*!\s*VarRakstit\s*\([^;{]*\)\s*return\s*(?:false|0|\{\})?\s*;)re"));
        const auto k = klusi.match(f.kermenis);
        const bool klusa = k.hasMatch() && (f.rakstisana < 0 || k.capturedStart() < f.rakstisana);
        if (m_atlauti.contains(kas) || konstruktors || citsLogs || klusa ||
            komandas.match(f.kermenis).hasMatch()) {
            m_atmina.insert(i, r);
            return r;
        }
        if (f.rakstisana >= 0 && !f.sastada)
            r.push_back({kas, f.ko, f.veidi, f.darbibas});
        else
            r = sasniedz(f.kermenis, f.fails, f.klase, logs, dz);
        m_atmina.insert(i, r);
        return r;
    }

    const std::vector<Funkcija>& m_f;
    QSet<QString> m_atlauti;
    QHash<QString, QString> m_teksti;
    QHash<QString, QSet<QString>> m_bazes, m_formas, m_klasesFaili;
    QHash<QString, std::vector<size_t>> m_metodes, m_vietejas, m_brivas, m_klasesFunkcijas;
    QHash<size_t, std::vector<Sasniegta>> m_atmina;
    mutable QSet<QString> m_klases;
    mutable QHash<QString, QString> m_tipi; // "name file class" -> the class of what the name names
    mutable QHash<QString, QHash<QString, QString>> m_deklaracijas;
    mutable QHash<QString, QSet<std::pair<QString, QString>>> m_formuAtmina;
};

} // namespace

namespace {

// What each variable of a text holding a command is named: its setObjectName, or the object name
// handed to the maker it was assigned from (never a caption given to `new`).
QHash<QString, QString> mainigoVardi(const QString& t) {
    QHash<QString, QString> r;
    static const QRegularExpression nosaukts(QStringLiteral(
        R"re(\b(\w+)\s*->\s*setObjectName\s*\(\s*(?:QStringLiteral|QLatin1String|QString::fromLatin1)?\s*\(?\s*"([A-Za-z_]\w*)")re"));
    for (auto m = nosaukts.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        if (!r.contains(x.captured(1))) r.insert(x.captured(1), x.captured(2));
    }
    static const QRegularExpression pieskirts(
        QStringLiteral(R"re(\b(\w+)\s*=\s*(?!new\b)((?:\w+::)*\w+(?:\s*(?:\.|->)\s*\w+)*)\s*\()re"));
    for (auto m = pieskirts.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        if (r.contains(x.captured(1))) continue;
        const QString v = objektaVards(dalas(argumenti(t, x.capturedEnd() - 1)));
        if (!v.isEmpty()) r.insert(x.captured(1), v);
    }
    return r;
}

// Every command the windows of the sources make, with the writes its press reaches, by "form command".
struct LoguKomanda {
    Komanda k;
    QSet<std::pair<QString, QString>> formas; // the windows' names, each with its class
    std::vector<Sasniegta> raksta;
};

// The commands function `f` greys by the rights table, each by its object name with the kinds and
// actions it asks there: `x->setEnabled(… VarRakstit(…) …)` or through a flag or helper of the body
// holding such an answer, or a local helper enabling a command named to it.
std::vector<std::pair<QString, Sasniegta>>
pelekotasKomandas(const Funkcija& f, const QString& fails, const QHash<QString, QString>& mainigie,
                  const std::function<QString(const QString&)>& loceklis) {
    std::vector<std::pair<QString, Sasniegta>> r;
    const QString& t = f.kermenis;
    if (!t.contains(QLatin1String("VarRakstit"))) return r;
    static const QRegularExpression veids(QStringLiteral(R"re(\bRakstitajaVeids::(\w+))re"));
    static const QRegularExpression darbiba(QStringLiteral(R"re(\bDarbiba::(\w+))re"));
    static const QRegularExpression literals(QStringLiteral(R"re("([A-Za-z_]\w*)")re"));
    // the body's flags and helpers holding a rights answer: name -> the kinds
    QHash<QString, QSet<QString>> atbildes;
    static const QRegularExpression karogs(
        QStringLiteral(R"re(\b(?:bool|auto)\s+(\w+)\s*=\s*(\[[^\]]*\][^{;]*\{[^}]*\}|[^;]*);)re"));
    const auto veidi = [&](const QString& teksts) {
        QSet<QString> v;
        if (teksts.contains(QLatin1String("VarRakstit")))
            for (auto m = veids.globalMatch(teksts); m.hasNext();)
                v.insert(m.next().captured(1));
        for (auto i = atbildes.begin(); i != atbildes.end(); ++i)
            if (QRegularExpression(QStringLiteral(R"re(\b%1\b)re").arg(i.key())).match(teksts).hasMatch())
                v.unite(i.value());
        return v;
    };
    for (auto m = karogs.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        const QSet<QString> v = veidi(x.captured(2));
        if (!v.isEmpty()) atbildes[x.captured(1)].unite(v);
    }
    // local helpers that enable the command named to them
    QSet<QString> ieslegeji;
    static const QRegularExpression vietejs(QStringLiteral(R"re(\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\()re"));
    for (auto m = vietejs.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        const qsizetype b = t.indexOf(u'{', x.capturedEnd() - 1 + argumenti(t, x.capturedEnd() - 1).size());
        if (b < 0) continue;
        if (t.mid(b, kermenaBeigas(t, b + 1) - b).contains(QLatin1String("setEnabled")))
            ieslegeji.insert(x.captured(1));
    }
    const auto pievienot = [&](QStringList vardi, const QString& arg) {
        const QSet<QString> v = veidi(arg);
        if (v.isEmpty()) return;
        // a field, a list or a page the window greys with the commands is no command
        static const QRegularExpression lauks(
            QStringLiteral(R"re(^(?:cmb|ed|grd|lst|dt|lb|sh|tab|pg)[A-Z0-9_])re"));
        vardi.removeIf([](const QString& n) { return lauks.match(n).hasMatch(); });
        Sasniegta s{QStringLiteral("%1 %2 greys it by the rights table").arg(f.fails, f.vards), {}, v, {}};
        for (auto m = darbiba.globalMatch(arg); m.hasNext();)
            s.darbibas.insert(m.next().captured(1));
        for (const QString& n : vardi)
            r.emplace_back(n, s);
    };
    static const QRegularExpression iesledz(
        QStringLiteral(R"re(([\w>\-.:<>*()"]+?)\s*(?:->|\.)\s*setEnabled\s*\()re"));
    static const QRegularExpression mainigais(QStringLiteral(R"re(^\s*(?:this->|\w+->)?(\w+)\s*$)re"));
    static const QRegularExpression izsaukums(QStringLiteral(R"re(\b(\w+)\s*\()re"));
    for (auto m = iesledz.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        const QString arg = argumenti(t, x.capturedEnd() - 1);
        // the whole receiver: back from the arrow to the statement's start
        qsizetype no = x.capturedStart();
        while (no > 0 && !QStringLiteral(";{}").contains(t[no - 1]))
            --no;
        const QString sanemejs = t.mid(no, x.capturedStart(1) - no) + x.captured(1);
        QStringList vardi;
        const QString pedejais = sanemejs.section(QLatin1String(")"), -1).trimmed();
        if (const auto l = literals.match(sanemejs);
            l.hasMatch() && !sanemejs.contains(QLatin1String("for"))) {
            vardi << l.captured(1);
        } else if (const auto n = mainigais.match(pedejais.isEmpty() ? x.captured(1) : pedejais);
                   n.hasMatch()) {
            const QString var = n.captured(1);
            // a loop's variable: each of the commands its list names or holds
            const std::vector<Cikls> cikli = cikliAp(t, x.capturedStart());
            const auto c =
                std::find_if(cikli.begin(), cikli.end(), [&](const Cikls& c) { return c.mainigais == var; });
            if (c != cikli.end()) {
                vardi = rinduVardi(c->saraksts, t, fails);
                const QString saraksts = c->saraksts.trimmed();
                if (vardi.isEmpty() && saraksts.startsWith(u'{'))
                    for (const QString& v :
                         dalas(QLatin1Char('(') + saraksts.mid(1, saraksts.size() - 2) + QLatin1Char(')')))
                        if (const auto i = mainigais.match(v); i.hasMatch()) {
                            const QString n = mainigie.value(i.captured(1), loceklis(i.captured(1)));
                            if (!n.isEmpty()) vardi << n;
                        }
                if (!vardi.isEmpty()) pievienot(vardi, arg);
                continue;
            }
            // a local one named where the body makes it (a literal, a loop's row)
            const QRegularExpression lokals(
                QStringLiteral(R"re((?:\bauto\b|\b\w+\s*\*)\s*&?\s*\b%1\s*=\s*([^;)]*\)?))re").arg(var));
            const auto d = lokals.match(t.left(x.capturedStart()));
            if (d.hasMatch()) {
                if (const auto l = literals.match(d.captured(1)); l.hasMatch())
                    vardi << l.captured(1);
                else
                    for (const Cikls& c : cikliAp(t, x.capturedStart()))
                        if (QRegularExpression(QStringLiteral(R"re(\b%1\b)re").arg(c.mainigais))
                                .match(d.captured(1))
                                .hasMatch()) {
                            vardi = rinduVardi(c.saraksts, t, fails);
                            break;
                        }
            } else if (const QString n = mainigie.value(var, loceklis(var)); !n.isEmpty()) {
                vardi << n;
            }
        }
        if (!vardi.isEmpty()) pievienot(vardi, arg);
    }
    for (auto m = izsaukums.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        if (!ieslegeji.contains(x.captured(1))) continue;
        const QStringList a = dalas(argumenti(t, x.capturedEnd() - 1));
        const QString v = objektaVards(a);
        if (!v.isEmpty()) pievienot({v}, a.mid(1).join(u','));
    }
    return r;
}

std::vector<LoguKomanda> loguKomandas(Logi& logi) {
    QHash<QString, QHash<QString, QString>> failuVardi;
    const auto vardi = [&](const QString& fails) -> const QHash<QString, QString>& {
        auto i = failuVardi.find(fails);
        if (i == failuVardi.end()) {
            QString t = logi.teksts(fails);
            if (fails.endsWith(QLatin1String(".cpp")))
                t += logi.teksts(fails.chopped(4) + QStringLiteral(".h"));
            i = failuVardi.insert(fails, mainigoVardi(t));
        }
        return i.value();
    };
    std::vector<LoguKomanda> r;
    QHash<QString, QString> locekli;                    // "class file member" -> its object name, or empty
    QHash<QString, QHash<QString, QString>> klasuVardi; // "class file" -> the names of its files
    for (const Funkcija& f : logi.visas()) {
        if (!f.kermenis.contains(QLatin1String("connect")) && !f.kermenis.contains(QLatin1String("add(")) &&
            !f.kermenis.contains(QLatin1String("on(")) && !f.kermenis.contains(QLatin1String("= [")) &&
            !f.kermenis.contains(QLatin1String("VarRakstit")))
            continue;
        // the names of what holds a command: the function's own first, then its class's files, its file
        const QString kopa = f.klase + QLatin1Char(' ') + f.fails;
        if (!klasuVardi.contains(kopa)) {
            QHash<QString, QString>& k = klasuVardi[kopa];
            for (const QString& x : logi.klasesFaili(f.klase))
                for (auto i = vardi(x).begin(); i != vardi(x).end(); ++i)
                    if (!k.contains(i.key())) k.insert(i.key(), i.value());
            for (auto i = vardi(f.fails).begin(); i != vardi(f.fails).end(); ++i)
                if (!k.contains(i.key())) k.insert(i.key(), i.value());
        }
        QHash<QString, QString> m = klasuVardi.value(kopa);
        const QHash<QString, QString> savi = mainigoVardi(f.kermenis);
        for (auto i = savi.begin(); i != savi.end(); ++i)
            m.insert(i.key(), i.value());
        // a member holding a command is named after its object where its name is written as one in its
        // class's files (a table of the window's buttons); a member declared as no command is none
        const auto loceklis = [&](const QString& var) -> QString {
            const QString atslega = f.klase + QLatin1Char(' ') + f.fails + QLatin1Char(' ') + var;
            if (const auto i = locekli.find(atslega); i != locekli.end()) return i.value();
            QString& r = locekli[atslega];
            QStringList faili = logi.arBazuFailiem(f.klase);
            faili << f.fails;
            const QRegularExpression nekomanda(
                QStringLiteral(
                    R"re(\b(?:QComboBox|QLineEdit|QSpinBox|QDoubleSpinBox|QDateEdit|QLabel|ui::Grid|)re"
                    R"re(QListWidget|QTreeWidget|QPlainTextEdit|QTabWidget|QGroupBox)\s*\*[^;(]*\b%1\b)re")
                    .arg(var));
            bool nosaukts = false;
            for (QString x : faili) {
                QString t = logi.teksts(x);
                if (x.endsWith(QLatin1String(".cpp"))) t += logi.teksts(x.chopped(4) + QStringLiteral(".h"));
                if (nekomanda.match(t).hasMatch()) return r;
                nosaukts = nosaukts || t.contains(QLatin1Char('"') + var + QLatin1Char('"'));
            }
            r = nosaukts ? var : QString();
            return r;
        };
        std::vector<Komanda> k;
        funkcijasKomandas(f, logi.teksts(f.fails), {QStringLiteral("add")}, m, loceklis, k);
        const auto pelekotas = pelekotasKomandas(f, logi.teksts(f.fails), m, loceklis);
        if (k.empty() && pelekotas.empty()) continue;
        const QSet<std::pair<QString, QString>> formas = logi.formas(f.klase, f.parametri);
        const QString logs = logi.logaKlase(f.klase, f.parametri);
        for (const auto& [vards, s] : pelekotas)
            r.push_back({Komanda{f.fails, f.klase, vards, true, {}, {}, {}}, formas, {s}});
        for (Komanda& x : k) {
            LoguKomanda l{x, formas, {}};
            if (!x.metode.isEmpty())
                l.raksta = logi.sasniedz(x.metode.section(QLatin1String("::"), 1) + QStringLiteral("()"),
                                         f.fails, x.metode.section(QLatin1String("::"), 0, 0), logs);
            else
                l.raksta = logi.sasniedz(x.apstradatajs, f.fails, f.klase, logs);
            r.push_back(std::move(l));
        }
    }
    return r;
}

} // namespace

namespace {
// A kind's name as the sources write it (RakstitajaVeids::Preces), read from the rights table's header.
QString veidaVards(RakstitajaVeids v) {
    static const QStringList vardi = [] {
        QFile f(testlib::sourceDir() + QStringLiteral("/common/data/RakstitajuTiesibas.h"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString t = bezKomentariem(QString::fromUtf8(f.readAll()));
        const qsizetype no = t.indexOf(QLatin1String("enum class RakstitajaVeids"));
        const QString e = t.mid(t.indexOf(u'{', no) + 1, t.indexOf(u'}', no) - t.indexOf(u'{', no) - 1);
        QStringList r;
        for (const QString& x : e.split(u','))
            if (!x.trimmed().isEmpty()) r << x.trimmed();
        return r;
    }();
    return vardi.value(int(v));
}
} // namespace

// The shapes a window makes its commands in and reaches its writes through: a button connected to a
// method calling a data function, a local maker handed a name and a handler, a loop over rows of names,
// a command table's handler, a write left out quietly without the right, a command greyed by the rights
// table; a base window's command renamed by the window made on it.
TEST(KomanduTiesibas, TheScanFollowsEachCommandToItsWrites) {
    const QString logs = QStringLiteral(R"src(
class TKoks : public ui::Form {
    QPushButton *btDzest = nullptr, *btDruka = nullptr, *btX = nullptr;
};
TKoks::TKoks(QWidget* o, db::Connection& c, const QString& vards) : ui::Form(o, vards), c(c) {
    btDzest = new QPushButton(QStringLiteral("Dzēst"), this);
    btDzest->setObjectName(QStringLiteral("btDzest"));
    connect(btDzest, &QPushButton::clicked, this, [this] { dzest(); });
    btX->setObjectName(QStringLiteral("btX"));
    const auto poga = [&](const char* vards, std::function<void()> f = {}) {
        return m_a.add(this, QLatin1String(vards), QString(), {}, f);
    };
    poga("BtJauns", [this] { DatiJauns(this->c); });
    for (const auto& [n, t] : {std::pair{"btA", 1}, std::pair{"btB", 2}}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(n));
        connect(b, &QPushButton::clicked, this, [this] { DatiJauns(this->c); });
    }
    connect(btDruka, &QPushButton::clicked, this, [this] { Drukat(this->c); });
    m_a.on(QStringLiteral("Skatit"), [this] { Lasit(this->c); });
}
void TKoks::dzest() { DatiDzest(c); }
void TKoks::atjaunot() { btX->setEnabled(VarRakstit(l, RakstitajaVeids::Preces, Darbiba::Labot)); }
class TLogs : public TKoks {};
TLogs::TLogs(QWidget* o, db::Connection& c) : TKoks(o, c, QStringLiteral("Logs")) {}
class TCits : public TKoks {};
TCits::TCits(QWidget* o, db::Connection& c) : TKoks(o, c, QStringLiteral("Cits")) {
    btDzest->setObjectName(QStringLiteral("btDelete"));
}
)src");
    const QString dati = QStringLiteral(R"src(
void DatiDzest(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Dzest);
    db::Query q(c, QStringLiteral("DELETE FROM N_KLPREC WHERE ISN = 1"));
}
void DatiJauns(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Jauns);
    db::Query q(c, QStringLiteral("INSERT INTO N_KLPREC (GNOS) VALUES ('A')"));
}
int Drukat(db::Connection& c, const Lietotajs& l) {
    if (!VarRakstit(l, RakstitajaVeids::Preces, Darbiba::Labot)) return 0;
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET DRUKATS = 1"));
    return 1;
}
int Lasit(db::Connection& c) { return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC")); }
)src");
    const std::vector<Avots> avoti{{QStringLiteral("x/Logs.cpp"), logs, {}},
                                   {QStringLiteral("x/Dati.cpp"), dati, {}}};
    const std::vector<Funkcija> funkcijas = skenet(avoti, {}, {}, true);
    Logi logi(avoti, funkcijas);
    std::map<QString, QString> ko; // "form command" -> the function it writes through, or "" for none
    for (const LoguKomanda& l : loguKomandas(logi))
        for (const auto& [forma, klase] : l.formas)
            ko[forma + QLatin1Char(' ') + logi.vards(l.k, klase)] =
                l.raksta.empty() ? QString() : l.raksta.front().kas;
    const std::map<QString, QString> gaida{
        {QStringLiteral("Logs btDzest"), QStringLiteral("x/Dati.cpp DatiDzest")},
        {QStringLiteral("Logs BtJauns"), QStringLiteral("x/Dati.cpp DatiJauns")},
        {QStringLiteral("Logs btA"), QStringLiteral("x/Dati.cpp DatiJauns")},
        {QStringLiteral("Logs btB"), QStringLiteral("x/Dati.cpp DatiJauns")},
        {QStringLiteral("Logs btDruka"), QString()},
        {QStringLiteral("Logs Skatit"), QString()},
        {QStringLiteral("Logs btX"), QStringLiteral("x/Logs.cpp atjaunot greys it by the rights table")},
        {QStringLiteral("Cits BtJauns"), QStringLiteral("x/Dati.cpp DatiJauns")},
        {QStringLiteral("Cits btDelete"), QStringLiteral("x/Dati.cpp DatiDzest")},
    };
    for (const auto& [kas, funkcija] : gaida)
        EXPECT_EQ(ko.count(kas) ? ko.at(kas) : QStringLiteral("(not found)"), funkcija) << kas.toStdString();
    EXPECT_FALSE(ko.count(QStringLiteral("Cits btDzest"))) << "the window renamed it";
}

// Every command whose press reaches a write is on the rights table's list of commands, under its
// window's name and object name, or the table says why it is not.
TEST(KomanduTiesibas, EveryCommandReachingAWriteIsComparedWithItsRight) {
    Logi logi(programmasAvoti(), programmasFunkcijas());
    const std::vector<LoguKomanda> visas = loguKomandas(logi);
    QSet<QString> saraksta, bez, lietotas;
    for (const RakstitajaKomanda& k : RakstitajuKomandas())
        saraksta.insert(k.forma + QLatin1Char(' ') + k.komanda);
    for (const RakstisanaBezTiesibam& k : KomandasBezTiesibam())
        bez.insert(k.kas);
    // a command held by a variable the scan cannot name (a loop's over widgets made there) is left out
    QStringList trukst;
    int ar = 0;
    for (const LoguKomanda& l : visas) {
        if (l.raksta.empty()) continue;
        ++ar;
        const Sasniegta& s = l.raksta.front();
        const QString kur = QStringLiteral("%1 %2").arg(l.k.fails, l.k.klase);
        QStringList v(s.veidi.begin(), s.veidi.end()), d(s.darbibas.begin(), s.darbibas.end());
        v.sort();
        d.sort();
        const QString ko = QStringLiteral("%1 (%2) [%3 %4]").arg(s.kas, s.ko, v.join(u','), d.join(u','));
        if (!l.k.nosaukta) continue;
        if (l.formas.isEmpty()) {
            // a window's command greyed by a function of no window's (its opener): some row names it
            const bool pelekota = s.ko.isEmpty();
            if (pelekota && std::any_of(RakstitajuKomandas().begin(), RakstitajuKomandas().end(),
                                        [&](const RakstitajaKomanda& k) {
                                            return k.komanda == l.k.vards &&
                                                   s.veidi.contains(veidaVards(k.veids));
                                        }))
                continue;
            trukst << QStringLiteral("%1: %2 reaches %3, its window unknown").arg(kur, l.k.vards, ko);
            continue;
        }
        for (const auto& [forma, klase] : l.formas) {
            const QString vards = logi.vards(l.k, klase);
            const QString kas = forma + QLatin1Char(' ') + vards;
            if (saraksta.contains(kas)) {
                // one of the kinds the list gives it is one its writes ask (a command may need more)
                QSet<QString> prasa;
                bool mainigs = false;
                for (const Sasniegta& x : l.raksta) {
                    prasa.unite(x.veidi);
                    mainigs = mainigs || x.veidi.contains(QStringLiteral("*"));
                }
                QStringList dots;
                for (const RakstitajaKomanda& k : RakstitajuKomandas())
                    if (k.forma == forma && k.komanda == vards) dots << veidaVards(k.veids);
                if (mainigs || std::any_of(dots.begin(), dots.end(),
                                           [&](const QString& v) { return prasa.contains(v); }))
                    continue;
                QStringList p(prasa.begin(), prasa.end());
                p.sort();
                dots.removeDuplicates();
                trukst << QStringLiteral("%1 is listed under %2, but its writes ask %3 (%4)")
                              .arg(kas, dots.join(u','), p.join(u','), ko);
                continue;
            }
            if (bez.contains(kas)) {
                lietotas.insert(kas);
                continue;
            }
            trukst << QStringLiteral("%1 (%2) reaches %3").arg(kas, kur, ko);
        }
    }
    for (const RakstisanaBezTiesibam& k : KomandasBezTiesibam()) {
        EXPECT_FALSE(k.kapec.trimmed().isEmpty()) << k.kas.toStdString() << " is left off without a reason";
        if (!lietotas.contains(k.kas))
            trukst << QStringLiteral("the rights table leaves %1 off its commands, but the scan no longer "
                                     "finds it reaching a write")
                          .arg(k.kas);
    }
    trukst.removeDuplicates();
    trukst.sort();
    // the scan must see the commands it exists for, or it reads nothing
    EXPECT_GT(ar, 200);
    EXPECT_EQ(trukst.join(u'\n').toStdString(), "");
}
