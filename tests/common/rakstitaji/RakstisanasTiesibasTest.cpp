#include "common/data/RakstitajuTiesibas.h"
#include "tests/testlib/Golden.h"
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

// The sources' writes found by what they do, whatever their function is named and wherever it lives
// (a source file or a header's own functions and classes):
// a statement that inserts, updates or deletes, a stored procedure run, in the function's own body or
// in a helper of its file's own that it calls. A save unit around calls of other functions only is no
// write of its own (those functions are read themselves), and neither is a writer class used, as each
// one asks its kind's right at its save. Each such function must ask the rights table (PrasitTiesibas,
// VarRakstit, or a helper of its file that does) before its first write, for the action it writes (a
// delete asks the delete right, a save the edit or new one) and for the kind of the register's or
// card's table it writes.
namespace {

struct Funkcija {
    QString fails, vards, klase; // a method's or constructor's class
    bool lokala = false;         // in an anonymous namespace or static: its callers are read
    qsizetype rakstisana = -1;   // where the body first writes, or -1
    QString ko;                  // what it writes there (a table, a procedure, a helper called)
    bool dzesana = false;        // its writes delete and do nothing else
    bool dzes = false;           // some of its writes delete
    qsizetype prasa = -1;        // where the body first asks a right, or -1
    QSet<QString> darbibas;      // the actions its questions name ("*": one given by a variable)
    QSet<QString> veidi;         // the kinds its questions name ("*": one given by a variable)
    QSet<QString> tabulas;       // the tables its writes name, its helpers' too
    bool sastada = false;        // it only returns its statements: its callers run them and write
    QString galva;               // what stands before its name: the type it returns
    QString kermenis;
};

QString bezKomentariem(QString t) {
    static const QRegularExpression bloks(QStringLiteral(R"(/\*.*?\*/)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // the mark closing an anonymous namespace stays: it tells the file's own helpers
    static const QRegularExpression rinda(QStringLiteral(R"((^|[^:"])//(?! namespace\n)[^\n]*)"));
    t.replace(bloks, QString());
    t.replace(rinda, QStringLiteral("\\1"));
    return t;
}

// Where the literal starting at `i` ends (its last character), or `i` when none starts there: a raw
// string, a string or a character.
qsizetype literalaBeigas(const QString& t, qsizetype i) {
    const QChar c = t[i];
    if (c == QLatin1Char('R') && t.mid(i, 3) == QLatin1String("R\"(")) {
        const qsizetype b = t.indexOf(QLatin1String(")\""), i + 3);
        return b < 0 ? t.size() - 1 : b + 1;
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        for (++i; i < t.size() && t[i] != c; ++i)
            if (t[i] == QLatin1Char('\\')) ++i;
        return std::min(i, t.size() - 1);
    }
    return i;
}

// The arguments of the call whose opening bracket is at `no`, brackets counted outside literals.
QString argumenti(const QString& t, qsizetype no) {
    int dzilums = 0;
    for (qsizetype i = no; i < t.size(); ++i) {
        i = literalaBeigas(t, i);
        if (t[i] == QLatin1Char('('))
            ++dzilums;
        else if (t[i] == QLatin1Char(')') && --dzilums == 0)
            return t.mid(no, i - no + 1);
    }
    return t.mid(no);
}

// Where the body opened just before `no` closes: braces counted outside literals, so code after the
// function is not read as its own.
qsizetype kermenaBeigas(const QString& t, qsizetype no) {
    int dzilums = 1;
    for (qsizetype i = no; i < t.size(); ++i) {
        i = literalaBeigas(t, i);
        if (t[i] == QLatin1Char('{'))
            ++dzilums;
        else if (t[i] == QLatin1Char('}') && --dzilums == 0)
            return i;
    }
    return t.size();
}

// A constructor's initializers run from just after its ':' to the brace of its body, the first one
// outside brackets that follows a closing bracket (a member's own `{…}` follows its name); -1 when a
// ';' comes first (a declaration).
qsizetype inicializetajuBeigas(const QString& t, qsizetype i) {
    int dzilums = 0;
    for (; i < t.size(); ++i) {
        i = literalaBeigas(t, i);
        const QChar c = t[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            ++dzilums;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            --dzilums;
        } else if (c == QLatin1Char('{')) {
            if (dzilums == 0) {
                qsizetype p = i - 1;
                while (p > 0 && t[p].isSpace())
                    --p;
                if (t[p] == QLatin1Char(')') || t[p] == QLatin1Char('}')) return i;
            }
            ++dzilums;
        } else if (c == QLatin1Char(';') && dzilums == 0) {
            return -1;
        }
    }
    return -1;
}

// One function's definition in a file's text.
struct Definicija {
    qsizetype sakums = 0, kermenis = 0, beigas = 0; // where it starts, its body starts and ends
    QString vards, klase, parametri, inicializetaji;
    bool statiska = false;
};

// The functions a file defines: free functions and methods at the file's top level, constructors and
// destructors with them, and the methods written inside a class of the file. A function's own body is
// not searched for more (its lambdas and local classes are its own code).
std::vector<Definicija> definicijas(const QString& t) {
    struct Klase {
        qsizetype no, lidz;
        QString vards;
    };
    std::vector<Klase> klases;
    static const QRegularExpression klase(
        QStringLiteral(R"(\n[ \t]*(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{()]*)?\{)"));
    for (auto m = klase.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        klases.push_back({x.capturedEnd(), kermenaBeigas(t, x.capturedEnd()), x.captured(1)});
    }
    static const QRegularExpression galva(QStringLiteral(
        R"(\n([ \t]*)((?:\[\[\w+\]\][ \t]*)?(?:(?:std::function<[^;{}>]*>|[\w:<>,*&]++)[ \t]++)*+)((?:\w+::)*))"
        R"((operator\s*(?:\(\)|[^\w\s(]{1,3})|~?\w+)\()"));
    static const QRegularExpression aiz(
        QStringLiteral(R"(\G\s*(?:(?:const|override|final|noexcept|mutable)\b\s*)*(?:->[^{;]*)?)"));
    static const QSet<QString> atslegas{QStringLiteral("if"),     QStringLiteral("for"),
                                        QStringLiteral("while"),  QStringLiteral("switch"),
                                        QStringLiteral("catch"),  QStringLiteral("return"),
                                        QStringLiteral("sizeof"), QStringLiteral("decltype")};
    std::vector<Definicija> r;
    qsizetype lidz = 0;
    for (auto m = galva.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        if (x.capturedStart() < lidz || atslegas.contains(x.captured(4))) continue;
        const bool atkapta = !x.captured(1).isEmpty();
        const QString tipi = x.captured(2).trimmed(), vards = x.captured(4);
        QString kl =
            x.captured(3).isEmpty() ? QString() : x.captured(3).chopped(2).section(QLatin1String("::"), -1);
        if (atkapta) {
            const Klase* iekse = nullptr;
            for (const Klase& k : klases)
                if (x.capturedStart() > k.no && x.capturedStart() < k.lidz && (!iekse || k.no > iekse->no))
                    iekse = &k;
            if (!iekse) continue; // a statement inside a function the patterns did not take
            if (kl.isEmpty()) kl = iekse->vards;
        }
        const bool konstruktors = !kl.isEmpty() && (vards == kl || vards == QLatin1Char('~') + kl);
        if (tipi.isEmpty() && !konstruktors) continue; // a call or a macro
        const qsizetype iekava = x.capturedEnd() - 1;
        Definicija d;
        d.parametri = argumenti(t, iekava);
        qsizetype i = aiz.match(t, iekava + d.parametri.size(), QRegularExpression::NormalMatch,
                                QRegularExpression::AnchorAtOffsetMatchOption)
                          .capturedEnd();
        if (i < 0 || i >= t.size()) continue;
        if (konstruktors && t[i] == QLatin1Char(':') && t.mid(i, 2) != QLatin1String("::")) {
            const qsizetype b = inicializetajuBeigas(t, i + 1);
            if (b < 0) continue;
            d.inicializetaji = t.mid(i + 1, b - i - 1);
            i = b;
        }
        if (t[i] != QLatin1Char('{')) continue;
        d.sakums = x.capturedStart();
        d.kermenis = i + 1;
        d.beigas = kermenaBeigas(t, i + 1);
        d.vards = vards.simplified().remove(QLatin1Char(' '));
        d.klase = kl;
        d.statiska = !atkapta && tipi.startsWith(QLatin1String("static "));
        lidz = d.beigas;
        r.push_back(std::move(d));
    }
    return r;
}

// A statement text that writes, and what it writes: its table (an `.arg` naming it literally, or
// through a constant of the file or a loop over one, stands for its %1), its procedure; DELETE tells a
// delete.
struct Pazinojums {
    qsizetype no;
    QString ko;
    bool dzes;
};

using Konstantes = QHash<QString, QStringList>;

// The file's own constants that name words (a table's name, a list of them), name -> the words.
Konstantes failaKonstantes(const QString& t) {
    static const QRegularExpression konstante(QStringLiteral(
        R"(\n(?:static\s+)?(?:const(?:expr)?\s+)?(?:QString|QLatin1String|char\s*\*(?:\s*const)?)\s+(\w+)(?:\[\])?\s*=\s*([^;]*);)"));
    static const QRegularExpression vards(QStringLiteral(R"re("(\w+)")re"));
    Konstantes r;
    for (auto m = konstante.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        for (auto v = vards.globalMatch(x.captured(2)); v.hasNext();)
            r[x.captured(1)] << v.next().captured(1);
    }
    return r;
}

std::vector<Pazinojums> pazinojumi(const QString& t, const QSet<QString>& brivas,
                                   const Konstantes& konstantes) {
    static const QRegularExpression pazinojums(QStringLiteral(
        R"(\b(INSERT\s+INTO|UPDATE\s+OR\s+INSERT\s+INTO|DELETE\s+FROM|MERGE\s+INTO)\s+"?\s*(\w+|%1)(?!\w))"
        R"(|\bUPDATE\s+(\w+|%1)\s+SET\b|\brow(Insert|Update)Sql\(\s*(?:QStringLiteral\()?"?(\w+))"
        R"(|\bEXECUTE\s+PROCEDURE\s+(\w+)|\bexecProcedure\([^,;]*,\s*(?:QStringLiteral\()?"(\w+))"));
    static const QRegularExpression arg(QStringLiteral(R"(\G[^;{}]*?\.arg\()"));
    static const QRegularExpression vards(QStringLiteral(R"re("(\w+)")re"));
    static const QRegularExpression cikls(
        QStringLiteral(R"(\bfor\s*\(\s*(?:const\s+)?(?:QString|auto)\s*&?\s*(\w+)\s*:\s*(\w+)\s*\))"));
    static const QRegularExpression nosaukums(QStringLiteral(R"(^\s*(\w+))"));
    Konstantes vardi = konstantes;
    for (auto m = cikls.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        if (konstantes.contains(x.captured(2))) vardi[x.captured(1)] = konstantes.value(x.captured(2));
    }
    std::vector<Pazinojums> r;
    for (auto m = pazinojums.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        QString ko;
        for (int g : {2, 3, 5, 6, 7})
            if (!x.captured(g).isEmpty()) ko = x.captured(g);
        QStringList tabulas{ko};
        if (ko == QLatin1String("%1")) {
            const auto a = arg.match(t, x.capturedEnd(), QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
            if (a.hasMatch()) {
                // the first argument of the .arg, up to its comma outside brackets
                const QString visi = argumenti(t, a.capturedEnd() - 1);
                int dz = 0;
                qsizetype lidz = visi.size() - 1;
                for (qsizetype k = 1; k < visi.size() - 1; ++k) {
                    k = literalaBeigas(visi, k);
                    if (visi[k] == QLatin1Char('(') || visi[k] == QLatin1Char('[')) ++dz;
                    if (visi[k] == QLatin1Char(')') || visi[k] == QLatin1Char(']')) --dz;
                    if (visi[k] == QLatin1Char(',') && dz == 0) {
                        lidz = k;
                        break;
                    }
                }
                const QString pirmais = visi.mid(1, lidz - 1);
                QStringList literali;
                for (auto v = vards.globalMatch(pirmais); v.hasNext();)
                    literali << v.next().captured(1);
                if (literali.isEmpty()) literali = vardi.value(nosaukums.match(pirmais).captured(1));
                if (!literali.isEmpty()) {
                    tabulas = literali;
                    ko = literali.join(QLatin1Char('/'));
                } else {
                    ko = QStringLiteral("%1 = ") + pirmais.simplified().left(40);
                }
            }
        }
        const bool dzes = x.captured(1).startsWith(QLatin1String("DELETE"));
        // the operations protocol's rows are written by whoever works, but wiping them erases who did what
        const bool protokols = dzes && tabulas == QStringList{QStringLiteral("O_OPERACIJAS")};
        if (!protokols && std::all_of(tabulas.begin(), tabulas.end(),
                                      [&](const QString& x) { return brivas.contains(x.toUpper()); }))
            continue;
        r.push_back({x.capturedStart(), ko, dzes});
    }
    // a table added to the text: "INSERT INTO " + t
    static const QRegularExpression pielikta(QStringLiteral(
        R"re(\b(INSERT\s+INTO|UPDATE\s+OR\s+INSERT\s+INTO|DELETE\s+FROM|MERGE\s+INTO|UPDATE)\s*"\s*\)?\s*\+\s*((?:\w+(?:\.|->|::))*\w+(?:\([^()]*\))?))re"));
    for (auto m = pielikta.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        const QStringList tabulas = vardi.value(x.captured(2));
        if (!tabulas.isEmpty() && std::all_of(tabulas.begin(), tabulas.end(),
                                              [&](const QString& v) { return brivas.contains(v.toUpper()); }))
            continue;
        r.push_back({x.capturedStart(), QStringLiteral("+ ") + x.captured(2),
                     x.captured(1).startsWith(QLatin1String("DELETE"))});
    }
    std::sort(r.begin(), r.end(), [](const Pazinojums& a, const Pazinojums& b) { return a.no < b.no; });
    return r;
}

// The tables a write's description names: its first word, tables of an `.arg` parted by '/'.
QStringList tabulasNo(const QString& ko) {
    static const QRegularExpression tabula(QStringLiteral(R"(^[A-Z][A-Z0-9_]+$)"));
    QStringList r;
    for (const QString& t : ko.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('/')))
        if (tabula.match(t).hasMatch()) r << t;
    return r;
}

// A statement prepared into a name (a member, a variable) to be run where the name is run: a
// constructor's initializer, `setSql`, a data set's `setUpdateSql` (its post runs the inserts and
// updates, its remove the delete), a query assigned.
struct Turetajs {
    QString vards, klase; // the class whose functions run it; empty: only the function preparing it
    QString raksta, dzes; // what its writes write, what its deletes delete
    bool kopa = false;
};

QString turetajaKo(const std::vector<Pazinojums>& p, bool dzes) {
    for (const Pazinojums& x : p)
        if (x.dzes == dzes) return x.ko;
    return {};
}

// `galvene`: the file's header, where its classes declare their data sets.
// The parts of a file inside `namespace {` … its closing brace, with or without a mark.
std::vector<std::pair<qsizetype, qsizetype>> anonimas(const QString& t) {
    std::vector<std::pair<qsizetype, qsizetype>> r;
    static const QRegularExpression sakums(QStringLiteral(R"(\nnamespace\s*\{)"));
    for (auto m = sakums.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        r.emplace_back(x.capturedStart(), kermenaBeigas(t, x.capturedEnd()));
    }
    return r;
}

// Whether the statement around `no` only sets a widget's state (enabled, shown, read-only) by it.
bool tikaiPelekos(const QString& t, qsizetype no) {
    qsizetype sak = no;
    while (sak > 0 && t[sak - 1] != QLatin1Char(';') && t[sak - 1] != QLatin1Char('{') &&
           t[sak - 1] != QLatin1Char('}'))
        --sak;
    qsizetype beig = t.indexOf(QLatin1Char(';'), no);
    if (beig < 0) beig = t.size();
    static const QRegularExpression stavoklis(
        QStringLiteral(R"(\bset(?:Enabled|Visible|ReadOnly|Disabled|Checkable)\s*\()"));
    return stavoklis.match(t.mid(sak, beig - sak)).hasMatch();
}

// A file's own helpers lend their writes and their questions to the functions that call them; a
// method's call of a name its own class has is its class's. `r`: the functions of one file.
void vietejieIzsaukumi(std::vector<Funkcija>& r) {
    QSet<QString> metodes;
    for (const Funkcija& f : r)
        if (!f.klase.isEmpty()) metodes.insert(f.klase + QStringLiteral("::") + f.vards);
    std::vector<QRegularExpression> izsaukumi;
    for (const Funkcija& p : r) {
        // a local class's constructor is called where the class is made, as its operator is; a function
        // is also named where it is handed on to be called (a table of steps, a callback)
        const bool operators = p.vards.startsWith(QLatin1String("operator")) && !p.klase.isEmpty();
        izsaukumi.emplace_back(
            (p.vards == p.klase || operators ? QStringLiteral(R"(\b%1\b(?:\s+\w+)?\s*[({])")
             : p.klase.isEmpty()             ? QStringLiteral(R"((?<![.\w])(?<!->)(?<!::)%1\b(?!\s*::))")
                                             : QStringLiteral(R"(\b%1\s*\()"))
                .arg(QRegularExpression::escape(operators ? p.klase : p.vards)));
    }
    for (bool mainijas = true; mainijas;) {
        mainijas = false;
        for (Funkcija& f : r)
            for (size_t pi = 0; pi < r.size(); ++pi) {
                const Funkcija& p = r[pi];
                // a local class's operator writes where the class is made, its calls having no name
                const bool operators = p.vards.startsWith(QLatin1String("operator")) && !p.klase.isEmpty();
                if (!p.lokala || &p == &f || p.vards.startsWith(QLatin1Char('~')) ||
                    (p.vards.startsWith(QLatin1String("operator")) && !operators) ||
                    (operators && f.klase == p.klase))
                    continue;
                if (!f.klase.isEmpty() && p.klase != f.klase &&
                    metodes.contains(f.klase + QStringLiteral("::") + p.vards))
                    continue;
                if (!f.kermenis.contains(operators ? p.klase : p.vards)) continue;
                const auto m = izsaukumi[pi].match(f.kermenis);
                if (!m.hasMatch()) continue;
                // what a helper writes and asks anywhere is its caller's, for the kinds it must ask
                const qsizetype bija = f.tabulas.size() + f.veidi.size();
                if (p.rakstisana >= 0) f.tabulas.unite(p.tabulas);
                if (p.prasa >= 0) f.veidi.unite(p.veidi);
                if (f.tabulas.size() + f.veidi.size() != bija) mainijas = true;
                if (p.rakstisana >= 0 && (f.rakstisana < 0 || m.capturedStart() < f.rakstisana) &&
                    (p.prasa < 0 || p.prasa > p.rakstisana)) {
                    f.rakstisana = m.capturedStart();
                    f.ko =
                        operators ? p.klase + QStringLiteral("::") + p.vards : p.vards + QStringLiteral("()");
                    f.dzesana = p.dzesana;
                    f.dzes = f.dzes || p.dzes;
                    mainijas = true;
                }
                if (p.prasa >= 0 && (f.prasa < 0 || m.capturedStart() < f.prasa)) {
                    f.prasa = m.capturedStart();
                    f.darbibas.unite(p.darbibas);
                    mainijas = true;
                }
            }
    }
}

std::vector<Funkcija> failaFunkcijas(const QString& fails, const QString& teksts, const QSet<QString>& brivas,
                                     const QString& galvene = {}) {
    static const QRegularExpression jautajums(QStringLiteral(R"(\b(?:PrasitTiesibas|VarRakstit)\s*\()"));
    static const QRegularExpression darbiba(QStringLiteral(R"(\bDarbiba::(\w+))"));
    static const QRegularExpression veidsArg(QStringLiteral(R"(\bRakstitajaVeids::(\w+))"));
    static const QRegularExpression sagatave(QStringLiteral(
        R"(\b(\w+)\s*(?:\.|->)\s*(setSql|setUpdateSql)\s*\(|\b(\w+)\s*=\s*(?:db::Query\s*[({]|std::make_unique<db::Query>\s*\())"
        R"(|\b(\w+)\s*(?:\.|->)\s*reset\(\s*new\s+db::Query\s*\()"));
    static const QRegularExpression inicializetajs(QStringLiteral(R"(^\s*(\w+)\s*[({])"));
    static const QRegularExpression postet(
        QStringLiteral(R"(\b(\w+)\s*(?:\.|->)\s*(post|remove)\s*\(\s*\))"));
    const auto anon = anonimas(teksts);
    const std::vector<Definicija> def = definicijas(teksts);
    const Konstantes konstantes = failaKonstantes(teksts);

    // the statements prepared into names, and where in each body they were prepared
    std::vector<Turetajs> turetaji;
    std::vector<std::vector<std::pair<qsizetype, qsizetype>>> sagataves(def.size());
    std::vector<std::vector<size_t>> savi(def.size()); // the names prepared in a function for itself
    for (size_t i = 0; i < def.size(); ++i) {
        const Definicija& d = def[i];
        qsizetype no = 0;
        for (const QString& v : [&] {
                 QStringList r;
                 int dz = 0;
                 for (qsizetype k = 0; k < d.inicializetaji.size(); ++k) {
                     k = literalaBeigas(d.inicializetaji, k);
                     const QChar c = d.inicializetaji[k];
                     if (c == QLatin1Char('(') || c == QLatin1Char('{')) ++dz;
                     if (c == QLatin1Char(')') || c == QLatin1Char('}')) --dz;
                     if (c == QLatin1Char(',') && dz == 0) {
                         r << d.inicializetaji.mid(no, k - no);
                         no = k + 1;
                     }
                 }
                 r << d.inicializetaji.mid(no);
                 return r;
             }()) {
            const auto p = pazinojumi(v, brivas, konstantes);
            const auto n = inicializetajs.match(v);
            // a statement of a table free of rights is prepared all the same: its runs write nothing
            if (n.hasMatch() && !pazinojumi(v, {}, konstantes).empty())
                turetaji.push_back(
                    {n.captured(1), d.klase, turetajaKo(p, false), turetajaKo(p, true), false});
        }
        const QString kermenis = teksts.mid(d.kermenis, d.beigas - d.kermenis);
        for (auto m = sagatave.globalMatch(kermenis); m.hasNext();) {
            const auto x = m.next();
            const QString a = argumenti(kermenis, x.capturedEnd() - 1);
            const auto p = pazinojumi(a, brivas, konstantes);
            if (pazinojumi(a, {}, konstantes).empty()) continue;
            sagataves[i].emplace_back(x.capturedStart(), x.capturedEnd() - 1 + a.size());
            QString v;
            for (int g : {1, 3, 4})
                if (!x.captured(g).isEmpty()) v = x.captured(g);
            // a parameter is prepared for the caller, who runs it under a name of its own
            if (QRegularExpression(QStringLiteral(R"(\b%1\b)").arg(v)).match(d.parametri).hasMatch())
                continue;
            const bool vietejs = QRegularExpression(QStringLiteral(R"([\w>]\s*[&*]?\s+%1\s*[({;=])").arg(v))
                                     .match(kermenis.left(x.capturedStart()))
                                     .hasMatch();
            if (vietejs) savi[i].push_back(turetaji.size());
            turetaji.push_back({v, vietejs ? QString() : d.klase, turetajaKo(p, false), turetajaKo(p, true),
                                x.captured(2) == QLatin1String("setUpdateSql")});
        }
    }
    // a class written in the file prepares its members where it declares them
    static const QRegularExpression deklaracija(QStringLiteral(R"(\n[ \t]+db::Query\s+(\w+)\s*\{)"));
    for (auto m = deklaracija.globalMatch(teksts); m.hasNext();) {
        const auto x = m.next();
        if (std::any_of(def.begin(), def.end(), [&](const Definicija& d) {
                return x.capturedStart() >= d.kermenis && x.capturedStart() < d.beigas;
            }))
            continue;
        const qsizetype b = kermenaBeigas(teksts, x.capturedEnd());
        const QString a = teksts.mid(x.capturedEnd(), b - x.capturedEnd());
        const auto p = pazinojumi(a, brivas, konstantes);
        if (pazinojumi(a, {}, konstantes).empty()) continue;
        QString kl;
        static const QRegularExpression klase(
            QStringLiteral(R"(\n[ \t]*(?:class|struct)\s+(\w+)[^;{()]*\{)"));
        for (auto k = klase.globalMatch(teksts.left(x.capturedStart())); k.hasNext();)
            kl = k.next().captured(1);
        turetaji.push_back({x.captured(1), kl, turetajaKo(p, false), turetajaKo(p, true), false});
    }

    std::vector<Funkcija> r;
    for (size_t i = 0; i < def.size(); ++i) {
        const Definicija& d = def[i];
        Funkcija f;
        f.fails = fails;
        f.galva = teksts.mid(d.sakums, teksts.indexOf(d.vards + QLatin1Char('('), d.sakums) - d.sakums);
        f.vards = d.vards;
        f.klase = d.klase;
        f.kermenis = teksts.mid(d.kermenis, d.beigas - d.kermenis);
        for (const auto& [a, b] : anon)
            if (d.sakums >= a && d.sakums < b) f.lokala = true;
        if (d.statiska) f.lokala = true;
        std::vector<Pazinojums> raksta;
        for (const Pazinojums& p : pazinojumi(f.kermenis, brivas, konstantes))
            if (std::none_of(sagataves[i].begin(), sagataves[i].end(),
                             [&](const auto& s) { return p.no >= s.first && p.no < s.second; }))
                raksta.push_back(p);
        // the names it runs that hold a statement prepared for it
        for (size_t k = 0; k < turetaji.size(); ++k) {
            const Turetajs& t = turetaji[k];
            if (t.klase.isEmpty() ? std::find(savi[i].begin(), savi[i].end(), k) == savi[i].end()
                                  : t.klase != d.klase)
                continue;
            if (!f.kermenis.contains(t.vards)) continue;
            const QRegularExpression palaist(
                QStringLiteral(R"(\b%1\s*(?:\.|->)\s*(exec|open|post|remove)\s*\()").arg(t.vards));
            for (auto m = palaist.globalMatch(f.kermenis); m.hasNext();) {
                const auto x = m.next();
                const QString kas = x.captured(1);
                const bool dzes = t.kopa ? kas == QLatin1String("remove") : t.raksta.isEmpty();
                const QString ko = dzes ? t.dzes : t.raksta;
                if (t.kopa && (kas == QLatin1String("exec") || kas == QLatin1String("open"))) continue;
                if (!t.kopa && (kas == QLatin1String("post") || kas == QLatin1String("remove"))) continue;
                if (ko.isEmpty()) continue;
                raksta.push_back({x.capturedStart(), QStringLiteral("%1 through %2").arg(ko, t.vards), dzes});
            }
        }
        // a data set of the database (no list in memory) posted or removed, its statements set where the
        // scan does not follow (another file's class, a helper given it, the caller that hands it over):
        // the post writes all the same
        for (auto m = postet.globalMatch(f.kermenis); m.hasNext();) {
            const auto x = m.next();
            const QString v = x.captured(1);
            if (std::any_of(turetaji.begin(), turetaji.end(), [&](const Turetajs& t) {
                    return t.vards == v && (t.klase.isEmpty() || t.klase == d.klase);
                }))
                continue;
            const QRegularExpression deklareta(
                QStringLiteral(R"(\bdb::DataSet\s*(?:&\s*)?(?:\w+\s*,\s*)*%1\b)").arg(v));
            if (!deklareta.match(f.kermenis.left(x.capturedStart())).hasMatch() &&
                !deklareta.match(d.parametri).hasMatch() &&
                !(!d.klase.isEmpty() &&
                  (deklareta.match(galvene).hasMatch() || deklareta.match(teksts).hasMatch())))
                continue;
            raksta.push_back({x.capturedStart(), QStringLiteral("the data set %1").arg(v),
                              x.captured(2) == QLatin1String("remove")});
        }
        std::sort(raksta.begin(), raksta.end(), [](const auto& a, const auto& b) { return a.no < b.no; });
        for (const Pazinojums& x : raksta)
            for (const QString& t : tabulasNo(x.ko))
                f.tabulas.insert(t);
        if (!raksta.empty()) {
            f.rakstisana = raksta.front().no;
            f.ko = raksta.front().ko;
            f.dzes = std::any_of(raksta.begin(), raksta.end(), [](const auto& x) { return x.dzes; });
            f.dzesana = std::all_of(raksta.begin(), raksta.end(), [](const auto& x) { return x.dzes; });
            // a statement's text is handed back as a text; a key or a count handed back was written
            static const QRegularExpression teksts(
                QStringLiteral(R"(\b(?:QString|QLatin1String|QByteArray|char)\b)"));
            f.sastada =
                teksts.match(f.galva).hasMatch() &&
                std::all_of(raksta.begin(), raksta.end(), [&](const auto& x) {
                    qsizetype p = x.no;
                    while (p > 0 && f.kermenis[p - 1] != QLatin1Char(';') &&
                           f.kermenis[p - 1] != QLatin1Char('{') && f.kermenis[p - 1] != QLatin1Char('}'))
                        --p;
                    return f.kermenis.mid(p, x.no - p).trimmed().startsWith(QLatin1String("return "));
                });
        }
        for (auto m = jautajums.globalMatch(f.kermenis); m.hasNext();) {
            const auto x = m.next();
            // an answer that only greys a command asks nothing of the write beside it
            if (x.captured(0).startsWith(QLatin1String("VarRakstit")) &&
                tikaiPelekos(f.kermenis, x.capturedStart()))
                continue;
            if (f.prasa < 0) f.prasa = x.capturedStart();
            const QString arg = argumenti(f.kermenis, x.capturedEnd() - 1);
            bool nosaukta = false;
            for (auto dd = darbiba.globalMatch(arg); dd.hasNext();) {
                f.darbibas.insert(dd.next().captured(1));
                nosaukta = true;
            }
            if (!nosaukta) f.darbibas.insert(QStringLiteral("*"));
            bool veids = false;
            for (auto v = veidsArg.globalMatch(arg); v.hasNext();) {
                f.veidi.insert(v.next().captured(1));
                veids = true;
            }
            if (!veids) f.veidi.insert(QStringLiteral("*"));
        }
        r.push_back(std::move(f));
    }
    vietejieIzsaukumi(r);

    return r;
}

// A function named Prasit… whose body asks the rights table and writes nothing (the writers' save
// unit's PrasitJaunu, say) is a question wherever it is called, for the actions it asks.
void jautajumuIetinumi(std::vector<Funkcija>& visas) {
    QHash<QString, QSet<QString>> ietinumi, veidi;
    for (const Funkcija& f : visas)
        if (!f.lokala && f.vards.startsWith(QLatin1String("Prasit")) &&
            f.vards != QLatin1String("PrasitTiesibas") && f.prasa >= 0 && f.rakstisana < 0) {
            ietinumi[f.vards].unite(f.darbibas);
            veidi[f.vards].unite(f.veidi);
        }
    if (ietinumi.isEmpty()) return;
    QStringList vardi = ietinumi.keys();
    vardi.sort();
    const QRegularExpression izsaukums(QStringLiteral(R"(\b(%1)\s*\()").arg(vardi.join(QLatin1Char('|'))));
    for (Funkcija& f : visas) {
        const auto m = izsaukums.match(f.kermenis);
        if (!m.hasMatch() || (f.prasa >= 0 && f.prasa < m.capturedStart())) continue;
        f.prasa = m.capturedStart();
        f.darbibas.unite(ietinumi.value(m.captured(1)));
        f.veidi.unite(veidi.value(m.captured(1)));
    }
}

// The shared inserts of a row into the table their caller names: let write without a right of their
// own, each call of them is read as its caller's write, so a caller that asks nothing is still found.
const QSet<QString>& kopigieIevietotaji() {
    static const QSet<QString> r{QStringLiteral("common/rakstitaji/RakstitajuPamats.cpp Ievietot"),
                                 QStringLiteral("common/aprekini/ApmaksuPiesaistes.cpp IevietotApmaksu")};
    return r;
}

// A free function that writes and asks nothing, defined once in the sources and not let write
// without a right, writes for the functions of any file that call it: each such caller writes at its
// call (one step up: a caller of the caller is read through the caller's own question).
// `savi`: every name each file defines (its local functions too), whose calls there are its own.
void palidzuRakstisanas(std::vector<Funkcija>& visas, const QSet<QString>& atlauti,
                        const QHash<QString, QSet<QString>>& savi = {}) {
    QHash<QString, int> skaits;
    for (const Funkcija& f : visas)
        if (f.klase.isEmpty() && !f.lokala) ++skaits[f.vards];
    QHash<QString, Funkcija> palidzi;
    for (const Funkcija& f : visas)
        if (f.klase.isEmpty() && !f.lokala && skaits.value(f.vards) == 1 && f.rakstisana >= 0 &&
            (f.prasa < 0 || f.prasa > f.rakstisana) &&
            (!atlauti.contains(f.fails + QLatin1Char(' ') + f.vards) ||
             kopigieIevietotaji().contains(f.fails + QLatin1Char(' ') + f.vards)))
            palidzi.insert(f.vards, f);
    if (palidzi.isEmpty()) return;
    QStringList vardi = palidzi.keys();
    vardi.sort();
    const QRegularExpression izsaukums(
        QStringLiteral(R"((?<!\.)(?<!->)\b(%1)\s*\()").arg(vardi.join(QLatin1Char('|'))));
    static const QRegularExpression tabula(QStringLiteral(R"re("([A-Z][A-Z0-9_]+)")re"));
    for (Funkcija& f : visas) {
        bool pirmais = true;
        for (auto k = izsaukums.globalMatch(f.kermenis); k.hasNext();) {
            const auto m = k.next();
            const QString vards = m.captured(1);
            if ((f.klase.isEmpty() && vards == f.vards) ||
                (palidzi[vards].fails != f.fails && savi.value(f.fails).contains(vards)))
                continue;
            const Funkcija& p = palidzi[vards];
            f.tabulas.unite(p.tabulas);
            // a shared insert writes the table its caller names
            if (kopigieIevietotaji().contains(p.fails + QLatin1Char(' ') + p.vards))
                for (auto t = tabula.globalMatch(argumenti(f.kermenis, m.capturedEnd() - 1)); t.hasNext();)
                    f.tabulas.insert(t.next().captured(1));
            // the first call is where the caller writes, unless it wrote before
            if (!std::exchange(pirmais, false) || (f.rakstisana >= 0 && f.rakstisana < m.capturedStart()))
                continue;
            f.dzesana = f.rakstisana < 0 ? p.dzesana : f.dzesana && p.dzesana;
            f.dzes = f.dzes || p.dzes;
            f.rakstisana = m.capturedStart();
            f.ko = QStringLiteral("%1() of %2").arg(p.vards, p.fails);
        }
    }
}

struct Avots {
    QString fails, teksts, galvene; // the file from the tree's top, its text and its header's, uncommented
};

// The sources' functions, each with the writes and questions of its helpers: its file's own, the
// question wrappers, other files' writing helpers; a file-local function's call of another file's
// helper reaches the functions of its file that call it. The file-local functions are left out.
std::vector<Funkcija> skenet(const std::vector<Avots>& avoti, const QSet<QString>& brivas,
                             const QSet<QString>& atlauti) {
    std::vector<Funkcija> visas;
    QHash<QString, QSet<QString>> savi;
    QHash<QString, std::vector<size_t>> pecFaila;
    for (const Avots& a : avoti)
        for (Funkcija& x : failaFunkcijas(a.fails, a.teksts, brivas, a.galvene)) {
            savi[x.fails].insert(x.vards);
            pecFaila[x.fails].push_back(visas.size());
            visas.push_back(std::move(x));
        }
    jautajumuIetinumi(visas);
    palidzuRakstisanas(visas, atlauti, savi);
    for (const std::vector<size_t>& indeksi : std::as_const(pecFaila)) {
        if (std::none_of(indeksi.begin(), indeksi.end(), [&](size_t i) { return visas[i].lokala; })) continue;
        std::vector<Funkcija> faila;
        for (size_t i : indeksi)
            faila.push_back(std::move(visas[i]));
        vietejieIzsaukumi(faila);
        for (size_t k = 0; k < indeksi.size(); ++k)
            visas[indeksi[k]] = std::move(faila[k]);
    }
    std::erase_if(visas, [](const Funkcija& f) { return f.lokala; });
    return visas;
}

// Every function of the program's sources that writes, "file function" -> it.
std::multimap<QString, Funkcija> rakstosasFunkcijas() {
    QSet<QString> brivas;
    for (const RakstisanaBezTiesibam& t : TabulasBezTiesibam())
        brivas.insert(t.kas);
    QSet<QString> atlauti;
    for (const RakstisanaBezTiesibam& t : FunkcijasBezTiesibam())
        atlauti.insert(t.kas);
    std::vector<Avots> avoti;
    const QString sakne = testlib::sourceDir();
    for (const char* mape : {"common", "sesija", "dialogs", "settings", "Klasifikatori", "documents",
                             "reports", "exchange", "service", "app"}) {
        QDirIterator it(sakne + QLatin1Char('/') + QLatin1String(mape),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cels = it.next();
            QFile f(cels);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString fails = cels.mid(sakne.size() + 1);
            // a header's functions and classes written in it are read as a file of their own
            if (cels.endsWith(QLatin1String(".h"))) {
                avoti.push_back({fails, bezKomentariem(QString::fromUtf8(f.readAll())), {}});
                continue;
            }
            QFile h(cels.chopped(4) + QStringLiteral(".h"));
            const QString galvene =
                h.open(QIODevice::ReadOnly) ? bezKomentariem(QString::fromUtf8(h.readAll())) : QString();
            avoti.push_back({fails, bezKomentariem(QString::fromUtf8(f.readAll())), galvene});
        }
    }
    std::multimap<QString, Funkcija> r;
    for (Funkcija& x : skenet(avoti, brivas, atlauti))
        if (x.rakstisana >= 0) r.emplace(x.fails + QLatin1Char(' ') + x.vards, std::move(x));
    return r;
}

// A function that only deletes asks the delete right; one that only inserts and updates, the edit or
// the new one (a delete that also updates what it leaves behind may ask the delete right alone).
// Empty when the question fits.
QString nepareizaDarbiba(const Funkcija& f) {
    if (f.darbibas.contains(QStringLiteral("*"))) return {};
    if (f.dzesana && !f.darbibas.contains(QStringLiteral("Dzest")))
        return QStringLiteral("deletes (%1) but asks no delete right").arg(f.ko);
    if (!f.dzes && !f.darbibas.contains(QStringLiteral("Labot")) &&
        !f.darbibas.contains(QStringLiteral("Jauns")))
        return QStringLiteral("writes %1 but asks only the delete right").arg(f.ko);
    return {};
}

// The tables each register's documents and cards live in, by the kind whose right guards them.
const std::map<QString, QString>& tabuluVeidi() {
    static const std::map<QString, QString> r = [] {
        std::map<QString, QString> m;
        for (const auto& [veids, tabulas] : std::vector<std::pair<const char*, std::vector<const char*>>>{
                 {"Sanemsana", {"O_PAVADZ", "O_PRECE"}},
                 {"Izrakstisana", {"O_PAVOUT", "O_PRCOUT"}},
                 {"Parvietosana", {"O_PARPAV", "O_PARPRC"}},
                 {"Atgriezsana", {"O_ATGPAV", "O_ATGPRC"}},
                 {"Parcenosana", {"O_PARCPV", "O_PARCPR"}},
                 {"Inventarizacija", {"O_PRATL_PAV", "O_PRATL_PRC"}},
                 {"Pasutijumi", {"O_PASPAV", "O_PASPRC"}},
                 {"Apmaksas", {"O_APMAKS"}},
                 {"Klienti", {"N_KLIENT"}},
                 {"Preces", {"N_KLPREC"}},
                 {"PrecuGrupas", {"N_PRGRUP"}},
                 {"Agenti", {"N_AGENTS"}},
                 {"Nodalas", {"N_DEPART"}},
                 {"SpecCenas", {"O_SPECCENAS"}},
                 {"KlientuGrupas", {"N_KLGRUP"}},
                 {"KlientuPapildGrupas", {"N_KLGRUPPAP1"}},
                 {"MuitasDeklaracijas", {"N_MUITA"}},
                 {"Licences", {"N_LICENC"}},
                 {"Atlaides", {"N_ATLAID"}},
                 {"PapildGrupas1", {"N_PAPILDGRUP1"}},
                 {"PapildGrupas2", {"N_PAPILDGRUP2"}},
                 {"PapildGrupas3", {"N_PAPILDGRUP3"}},
                 {"VeikaluTikli", {"N_TIKLS"}},
                 {"Bankas", {"N_BANKA"}},
                 {"Sertifikati", {"N_SERTIF"}},
                 {"Masinas", {"N_MASINA"}},
                 {"Lietotaji", {"O_USERS"}},
                 {"Uzdevumi", {"O_TASKS"}},
                 {"WebLietotaji", {"O_WEBUSERS"}},
             })
            for (const char* t : tabulas)
                m[QString::fromLatin1(t)] = QString::fromLatin1(veids);
        return m;
    }();
    return r;
}

// A function asks the kind of every register's table it writes, or the rights table names that write
// of another kind with its reason ("file function TABLE", put in `lietoti` when it is met). A tool's
// kind (a merge, a levelling, an exchange) writes what its job needs under its own right, and a kind
// given by a variable is read where it is given: a function asking one is not checked here. Empty
// when the questions fit.
QStringList nepareiziVeidi(const QString& kas, const Funkcija& f, const QSet<QString>& atlauti,
                           QSet<QString>& lietoti) {
    // the kinds of the exchanges and service tools, whose right lets their job's writes
    static const QSet<QString> riki{QStringLiteral("*"),
                                    QStringLiteral("Izlidzinasana"),
                                    QStringLiteral("AkcijuParcenosana"),
                                    QStringLiteral("Projekti"),
                                    QStringLiteral("D365"),
                                    QStringLiteral("KaseSvari"),
                                    QStringLiteral("WWWVeikals"),
                                    QStringLiteral("WooCommerce"),
                                    QStringLiteral("Shopify"),
                                    QStringLiteral("Equinox"),
                                    QStringLiteral("ETop"),
                                    QStringLiteral("Rubex"),
                                    QStringLiteral("Horizon"),
                                    QStringLiteral("SistemasIestatisana"),
                                    QStringLiteral("Pasizmaksa"),
                                    QStringLiteral("AprekinuServiss"),
                                    QStringLiteral("PerioduBlokesana"),
                                    QStringLiteral("Apvienosana"),
                                    QStringLiteral("DatuAttirisana"),
                                    QStringLiteral("Sinhronizacija"),
                                    QStringLiteral("Facepalm"),
                                    QStringLiteral("OperacijuProtokols")};
    if (f.veidi.isEmpty() ||
        std::any_of(f.veidi.begin(), f.veidi.end(), [&](const QString& v) { return riki.contains(v); }))
        return {};
    QStringList tabulas(f.tabulas.begin(), f.tabulas.end()), prasa(f.veidi.begin(), f.veidi.end());
    tabulas.sort();
    prasa.sort();
    QStringList r;
    for (const QString& t : tabulas) {
        const auto v = tabuluVeidi().find(t);
        if (v == tabuluVeidi().end() || f.veidi.contains(v->second)) continue;
        const QString nosaukta = kas + QLatin1Char(' ') + t;
        if (atlauti.contains(nosaukta)) {
            lietoti.insert(nosaukta);
            continue;
        }
        r << QStringLiteral("writes %1 but asks no right of its kind %2 (asks %3)")
                 .arg(t, v->second, prasa.join(QLatin1Char(',')));
    }
    return r;
}

} // namespace

// The scan reads a fixture of the faults it exists for, so a scan that reads nothing fails here.
TEST(RakstisanasTiesibas, TheScanFindsWritesByWhatTheyDo) {
    const QSet<QString> brivas{QStringLiteral("O_OPERACIJAS")};
    const QString avots = QStringLiteral(R"src(
namespace {
void rakstit(db::Connection& c) { db::Query q(c, "UPDATE N_PRGRUP SET NOS = :N"); q.exec(); }
void prasit(const Lietotajs& l) { PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot); }
} // namespace
int Jebkas(db::Connection& c, const Lietotajs& l) {
    db::SaveScope s(c);
    db::insertReturning(c, "INSERT INTO N_KLPREC (GNOS) VALUES ('A')");
}
void ArPalidzu(db::Connection& c) {
    rakstit(c);
}
void ParbauditaPirms(db::Connection& c, const Lietotajs& l) {
    prasit(l);
    rakstit(c);
}
void ParbauditaPec(db::Connection& c, const Lietotajs& l) {
    rakstit(c);
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
}
void GrupuProjam(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    db::Query q(c, "DELETE FROM N_PRGRUP WHERE ISN = :I");
}
void TikaiZurnals(db::Connection& c) {
    db::SaveScope s(c);
    db::Query q(c, QStringLiteral("INSERT INTO O_OPERACIJAS (X) VALUES (1)"));
    // UPDATE N_KLPREC SET X = 1 in a comment is no write
}
void Procedura(db::Connection& c) { db::execProcedure(c, QStringLiteral("ATLIKUMI_PARREKINAT"), {}); }
namespace {
const QString& vards() { static const QString v = QStringLiteral("{"); return v; }
} // namespace
Rakstitajs::Rakstitajs(db::Connection& c) : m_q(c, "INSERT INTO N_PRGRUP (NOS) VALUES (:N)") {}
QString TikaiLasa() { return vards(); }
)src");
    std::map<QString, Funkcija> f;
    for (Funkcija& x : failaFunkcijas(QStringLiteral("x.cpp"), bezKomentariem(avots), brivas))
        f[x.vards] = x;
    const auto neprasa = [](const Funkcija& x) {
        return x.rakstisana >= 0 && (x.prasa < 0 || x.prasa > x.rakstisana);
    };
    EXPECT_TRUE(f.at(QStringLiteral("rakstit")).lokala);
    EXPECT_TRUE(neprasa(f.at(QStringLiteral("Jebkas"))));
    EXPECT_EQ(f.at(QStringLiteral("Jebkas")).ko, QStringLiteral("N_KLPREC"));
    EXPECT_TRUE(neprasa(f.at(QStringLiteral("ArPalidzu"))));
    EXPECT_FALSE(neprasa(f.at(QStringLiteral("ParbauditaPirms"))));
    EXPECT_TRUE(neprasa(f.at(QStringLiteral("ParbauditaPec"))));
    EXPECT_FALSE(neprasa(f.at(QStringLiteral("GrupuProjam"))));
    EXPECT_FALSE(nepareizaDarbiba(f.at(QStringLiteral("GrupuProjam"))).isEmpty());
    EXPECT_TRUE(nepareizaDarbiba(f.at(QStringLiteral("ParbauditaPirms"))).isEmpty());
    EXPECT_EQ(f.at(QStringLiteral("TikaiZurnals")).rakstisana, -1);
    EXPECT_TRUE(neprasa(f.at(QStringLiteral("Procedura"))));
    // a helper's body ends at its closing brace: the constructor after it is not its write
    EXPECT_EQ(f.at(QStringLiteral("TikaiLasa")).rakstisana, -1);
}

// The shapes of write that hide the statement from the function running it: a constructor's or
// destructor's body, a statement prepared into a member (or a data set's statements) and run by
// another method, a table put in by `.arg`, a method written inside a class of the file, a writing
// helper of another file.
// A command greyed by the answer is no question of the write beside it; a condition on it is.
TEST(RakstisanasTiesibas, AnAnswerThatOnlyGreysACommandAsksNothing) {
    const QString avots = QStringLiteral(R"src(
void Izvelne(QAction* a, const Lietotajs& l, db::Connection& c) {
    a->setEnabled(VarRakstit(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot));
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET X = 1"));
}
void Parbaudits(const Lietotajs& l, db::Connection& c) {
    if (!VarRakstit(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot)) return;
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET X = 1"));
}
)src");
    std::map<QString, Funkcija> f;
    for (Funkcija& x : failaFunkcijas(QStringLiteral("x.cpp"), bezKomentariem(avots), {}))
        f[x.vards] = x;
    EXPECT_GE(f[QStringLiteral("Izvelne")].rakstisana, 0);
    EXPECT_LT(f[QStringLiteral("Izvelne")].prasa, 0) << "a command's grey state taken for a question";
    EXPECT_GE(f[QStringLiteral("Parbaudits")].prasa, 0);
}

TEST(RakstisanasTiesibas, TheScanReadsWritesWhereverTheStatementIsPrepared) {
    const QSet<QString> brivas{QStringLiteral("O_OPERACIJAS")};
    const QString avots = QStringLiteral(R"src(
Druka::Druka(db::Connection& c)
    : Pamats(c, QStringLiteral("Druka")), m_n{0} {
    Bloket = [this] {
        db::Query q(Savienojums(), QStringLiteral("UPDATE O_PAVADZ SET PZ_BLOK='T' WHERE ISN=:ISN"));
        q.exec();
    };
}
Druka::~Druka() {
    db::Query q(m_c, QStringLiteral("DELETE FROM O_DRUKAS WHERE ISN = :I"));
}
Rakstitajs::Rakstitajs(db::Connection& c, const Info& a)
    : m_a(a), m_n{1},
      m_rinda(c, QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV) VALUES (:A) RETURNING ISN")),
      m_dzest(c, QStringLiteral("DELETE FROM O_PRATL_PRC WHERE ISN = :I")) {}
int Rakstitajs::ierakstit(int x) {
    m_rinda.setParam(u"A", x);
    m_rinda.exec();
    return m_rinda.field(0).asInt();
}
void Rakstitajs::nonemt(int x) { m_dzest.setParam(u"I", x); m_dzest.exec(); }
void Rakstitajs::sagatavot() { m_rinda.setParam(u"A", 0); }
void Cits::ierakstit() { m_rinda.exec(); }
Forma::Forma(db::Connection& c) {
    ds.setUpdateSql(QStringLiteral("INSERT INTO O_WEBUSERS (N) VALUES (:N)"),
                    QStringLiteral("UPDATE O_WEBUSERS SET N=:N WHERE ISN=:OLD_ISN"),
                    QStringLiteral("DELETE FROM O_WEBUSERS WHERE ISN=:OLD_ISN"), QString());
}
void Forma::atvert() { ds.open(); }
void Forma::saglabat() { db::SaveScope s(c); ds.post(); }
void Forma::dzest() { ds.remove(); }
void Kopet(db::Connection& c) {
    To_pavadzDati dati(c);
    db::DataSet& g = dati.O_PAVADZ;
    g.append();
    g.post();
}
void Saraksts(db::MemTable& t) { t.append(); t.post(); }
void Dalit(db::DataSet& ds) { ds.post(); }
Zurnals::Zurnals(db::Connection& c) {
    O_OPERACIJAS.setUpdateSql(QStringLiteral("INSERT INTO O_OPERACIJAS (N) VALUES (:N)"), {}, {}, {});
}
void Zurnals::saglabat() { O_OPERACIJAS.post(); }
int IevietotRindu(db::Connection& c) {
    return int(db::insertReturning(c, QStringLiteral("INSERT INTO O_APMAKS (X) VALUES (1) RETURNING ISN")));
}
QString IevietosanasTeksts(const QString& t) { return QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (N) VALUES (:N)"); }
void DzestVisas(db::MySql& m, const QString& t) { m.execute(QStringLiteral("DELETE FROM ") + t); }
void Sagatavot(db::DataSet& ds) {
    ds.setUpdateSql(QStringLiteral("INSERT INTO O_TASKS (N) VALUES (:N)"), {}, {}, {});
}
void Uzreiz(db::Connection& c) {
    db::Query u(c);
    u.setSql(QStringLiteral("UPDATE N_KLIENT SET KONTS=:V WHERE ISN=:I"));
    u.exec();
}
void DzestRindu(db::Connection& c, const QString& t) {
    db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE ISN=:ISN").arg(t));
}
void Nosutits(db::Connection& c, bool a) {
    db::Query q(c, QStringLiteral("UPDATE %1 SET FTP_STATUSS = 1 WHERE ISN = :ISN")
                       .arg(a ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT")));
}
void Zurnals(db::Connection& c) {
    db::Query q(c, QStringLiteral("INSERT INTO %1 (X) VALUES (1)").arg(QStringLiteral("O_OPERACIJAS")));
}
void TiritZurnalu(db::Connection& c) { db::Query q(c, QStringLiteral("DELETE FROM O_OPERACIJAS WHERE X = 1")); }
const QString kZurnali[] = {QStringLiteral("O_OPERACIJAS")};
void Zurnali(db::Connection& c) {
    for (const QString& t : kZurnali)
        db::Query(c, QStringLiteral("UPDATE %1 SET X = 1").arg(t)).exec();
}
class Bloketajs {
public:
    Bloketajs(db::Connection& c, const char* t)
        : m_q(c, QStringLiteral("UPDATE %1 SET PZ_BLOK = 'T' WHERE ISN = :ISN").arg(QLatin1String(t))) {}
    void operator()(int isn) {
        m_q.setParam(u"ISN", isn);
        m_q.exec();
    }
    int skaits() const { return 0; }

private:
    db::Query m_q;
};
namespace {
void pircejs(db::Connection& c) { db::Query q(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('A')")); }
} // namespace
namespace {
class Zimetajs {
public:
    explicit Zimetajs(db::Connection& c)
        : m_q(c, QStringLiteral("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = :I")) {}
    void operator()(int i) { m_q.setParam(u"I", i); m_q.exec(); }

private:
    db::Query m_q;
};
int Solis(db::Connection& c) {
    Zimetajs zimet(c);
    zimet(1);
    return 1;
}
} // namespace
int Soli(db::Connection& c) {
    int (*soli[])(db::Connection&) = {Solis};
    return soli[0](c);
}
namespace {
int Lauks(const Rinda& r) { return r.Solis + int(Veids::Solis); }
} // namespace
void Eksportet(db::Connection& c) {
    Zimetajs zimet(c);
    zimet(1);
}
namespace {
const QString kTeksts = QStringLiteral("}");
}
void PecVietejiem(db::Connection& c) { db::Query q(c, QStringLiteral("DELETE FROM O_TASKS WHERE ISN = 0")); }
[[noreturn]] void Kluda(db::Connection& c) { db::Query q(c, QStringLiteral("DELETE FROM O_TASKS")); }
std::function<void(int)> Dzesejs(db::Connection& c) {
    return [&c](int i) { db::Query q(c, QStringLiteral("DELETE FROM O_TASKS WHERE ISN = :I")); };
}
class Lasitajs {
public:
    int lasit() { return pircejs(); }
    int pircejs() const { return 1; }
};
)src");
    std::map<QString, Funkcija> f; // "class::function" -> it
    for (Funkcija& x : failaFunkcijas(QStringLiteral("x.cpp"), bezKomentariem(avots), brivas))
        f[x.klase.isEmpty() ? x.vards : x.klase + QStringLiteral("::") + x.vards] = x;
    struct Gadijums {
        const char* vards;
        const char* ko; // what it writes first, or nullptr when it writes nothing
        bool tikaiDzes = false;
    };
    for (const Gadijums& g : std::vector<Gadijums>{
             {"Druka::Druka", "O_PAVADZ"},
             {"Druka::~Druka", "O_DRUKAS", true},
             {"Rakstitajs::Rakstitajs", nullptr},
             {"Rakstitajs::ierakstit", "O_PRATL_PRC through m_rinda"},
             {"Rakstitajs::nonemt", "O_PRATL_PRC through m_dzest", true},
             {"Rakstitajs::sagatavot", nullptr},
             {"Cits::ierakstit", nullptr},
             {"Forma::Forma", nullptr},
             {"Forma::atvert", nullptr},
             {"Forma::saglabat", "O_WEBUSERS through ds"},
             {"Forma::dzest", "O_WEBUSERS through ds", true},
             {"Sagatavot", nullptr},
             {"IevietosanasTeksts", "+ t"},
             {"IevietotRindu", "O_APMAKS"},
             {"DzestVisas", "+ t", true},
             {"Kopet", "the data set g"},
             {"Saraksts", nullptr},
             {"Dalit", "the data set ds"},
             {"Zurnals::saglabat", nullptr},
             {"Uzreiz", "N_KLIENT through u"},
             {"DzestRindu", "%1 = t", true},
             {"Nosutits", "O_ATGPAV/O_PAVOUT"},
             {"Zurnals", nullptr},
             {"Zurnali", nullptr},
             {"TiritZurnalu", "O_OPERACIJAS", true},
             {"Bloketajs::Bloketajs", nullptr},
             {"Bloketajs::operator()", "%1 = QLatin1String(t) through m_q"},
             {"Bloketajs::skaits", nullptr},
             {"Lasitajs::lasit", nullptr},
             {"Eksportet", "Zimetajs::operator()"},
             {"Soli", "Solis()"},
             {"Lauks", nullptr},
             {"PecVietejiem", "O_TASKS", true},
             {"Kluda", "O_TASKS", true},
             {"Dzesejs", "O_TASKS", true},
         }) {
        SCOPED_TRACE(g.vards);
        ASSERT_TRUE(f.count(QString::fromLatin1(g.vards))) << "the scan does not read the function";
        const Funkcija& x = f.at(QString::fromLatin1(g.vards));
        if (!g.ko) {
            EXPECT_EQ(x.rakstisana, -1) << "read as writing " << x.ko.toStdString();
            continue;
        }
        EXPECT_GE(x.rakstisana, 0);
        EXPECT_EQ(x.ko, QString::fromLatin1(g.ko));
        EXPECT_EQ(x.dzesana, g.tikaiDzes);
        EXPECT_EQ(x.sastada, g.vards == std::string_view("IevietosanasTeksts"));
    }

    EXPECT_FALSE(f.at(QStringLiteral("PecVietejiem")).lokala)
        << "an anonymous namespace closed by a bare brace ends there, not at the file's end";

    // a writing helper of another file writes for its caller, where it calls it
    const QString palidzis = QStringLiteral(R"src(
int SaglabatTabulasRindu(db::Connection& c, const QString& t) {
    return int(db::insertReturning(c, QStringLiteral("INSERT INTO %1 (N) VALUES (1) RETURNING ISN").arg(t)));
}
QString Teksts(const QString& t) { return QStringLiteral("UPDATE ") + t + QStringLiteral(" SET N = 1"); }
void DzestTabulasRindu(db::Connection& c, const QString& t, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Dzest);
    db::Query q(c, QStringLiteral("DELETE FROM %1").arg(t));
}
)src");
    const QString izsauceji = QStringLiteral(R"src(
int SaglabatKarti(db::Connection& c) { return SaglabatTabulasRindu(c, QStringLiteral("O_KARTES")); }
int ParbauditaKarte(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    return SaglabatTabulasRindu(c, QStringLiteral("O_KARTES"));
}
void DzestKarti(db::Connection& c, const Lietotajs& l) { DzestTabulasRindu(c, QStringLiteral("O_KARTES"), l); }
int CitsObjekts(Rakstitajs& r) { return r.SaglabatTabulasRindu(); }
void ArTekstu(db::Connection& c) { db::Query(c, Teksts(QStringLiteral("O_KARTES"))).exec(); }
void Saglabasana::PrasitJaunu() const { PrasitTiesibas(m_l, m_veids, Darbiba::Jauns); }
void IerakstitRindas(Saglabasana& d, const QString& t) {
    d.PrasitJaunu();
    db::Query q(d.savienojums(), QStringLiteral("INSERT INTO %1 (N) VALUES (1)").arg(t));
}
)src");
    // a file with a function of its own of the helper's name calls its own
    const QString savs = QStringLiteral(R"src(
namespace {
int SaglabatTabulasRindu(int x) { return x; }
} // namespace
int ArSavu() { return SaglabatTabulasRindu(1); }
)src");
    const std::vector<Avots> avoti{{QStringLiteral("a.cpp"), palidzis, {}},
                                   {QStringLiteral("b.cpp"), izsauceji, {}},
                                   {QStringLiteral("c.cpp"), savs, {}}};
    std::map<QString, Funkcija> v;
    for (Funkcija& x : skenet(avoti, brivas, {}))
        v[x.vards] = x;
    EXPECT_EQ(v.at(QStringLiteral("ArSavu")).rakstisana, -1) << "its file's own function is not the helper";
    EXPECT_EQ(v.at(QStringLiteral("SaglabatKarti")).ko, QStringLiteral("SaglabatTabulasRindu() of a.cpp"));
    EXPECT_GT(v.at(QStringLiteral("ParbauditaKarte")).rakstisana,
              v.at(QStringLiteral("ParbauditaKarte")).prasa);
    EXPECT_EQ(v.at(QStringLiteral("DzestKarti")).rakstisana, -1) << "the helper asks for it";
    EXPECT_EQ(v.at(QStringLiteral("ArTekstu")).ko, QStringLiteral("Teksts() of a.cpp"));
    EXPECT_EQ(v.at(QStringLiteral("CitsObjekts")).rakstisana, -1)
        << "a method of another object is not the helper";
    EXPECT_LT(v.at(QStringLiteral("IerakstitRindas")).prasa,
              v.at(QStringLiteral("IerakstitRindas")).rakstisana)
        << "a Prasit… of the save unit asks for it";
    // a file-local function's call of the helper writes for the file's functions that call it
    const QString vietejs = QStringLiteral(R"src(
namespace {
int ierakstit(db::Connection& c) { return SaglabatTabulasRindu(c, QStringLiteral("O_KARTES")); }
} // namespace
void CaurVietejo(db::Connection& c) { ierakstit(c); }
void ParbauditsCaurVietejo(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    ierakstit(c);
}
)src");
    std::map<QString, Funkcija> caur;
    for (Funkcija& x : skenet(
             {{QStringLiteral("a.cpp"), palidzis, {}}, {QStringLiteral("d.cpp"), vietejs, {}}}, brivas, {}))
        caur[x.vards] = x;
    EXPECT_FALSE(caur.count(QStringLiteral("ierakstit"))) << "a file-local function is read in its callers";
    EXPECT_EQ(caur.at(QStringLiteral("CaurVietejo")).ko, QStringLiteral("ierakstit()"));
    EXPECT_LT(caur.at(QStringLiteral("ParbauditsCaurVietejo")).prasa,
              caur.at(QStringLiteral("ParbauditsCaurVietejo")).rakstisana);
    // a helper the rights table lets write without a right lends no write
    for (const Funkcija& x : skenet(avoti, brivas, {QStringLiteral("a.cpp SaglabatTabulasRindu")}))
        if (x.vards == QLatin1String("SaglabatKarti")) EXPECT_EQ(x.rakstisana, -1);
}

// A register's table is written under its own kind's right: a question of another register's kind does
// not let it, through the function's own statement or its helpers', unless the rights table names the
// write; a tool's kind or a kind given by a variable is no register's question and is not read here.
TEST(RakstisanasTiesibas, AWriteOfARegistersTableAsksThatKind) {
    const QString avots = QStringLiteral(R"src(
namespace {
void zimet(db::Connection& c) { db::Query q(c, QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = 1")); }
void prasitGrupas(const Lietotajs& l) { PrasitTiesibas(l, RakstitajaVeids::PrecuGrupas, Darbiba::Dzest); }
} // namespace
void DzestGrupu(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Dzest);
    db::Query q(c, QStringLiteral("DELETE FROM N_PRGRUP WHERE ISN = :I"));
}
void DzestGrupuPareizi(db::Connection& c, const Lietotajs& l) {
    prasitGrupas(l);
    db::Query q(c, QStringLiteral("DELETE FROM N_PRGRUP WHERE ISN = :I"));
}
void Apmaksat(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    db::Query q(c, QStringLiteral("INSERT INTO O_APMAKS (X) VALUES (1)"));
    zimet(c);
}
void Apvienot(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Labot);
    db::Query q(c, QStringLiteral("UPDATE O_PAVOUT SET ISKLIENT = :K"));
}
void Kopet(db::Connection& c, const Lietotajs& l, RakstitajaVeids v) {
    PrasitTiesibas(l, v, Darbiba::Jauns);
    db::Query q(c, QStringLiteral("INSERT INTO %1 (X) VALUES (1)").arg(QStringLiteral("O_PAVOUT")));
}
void Piegadatajs(db::Connection& c, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    PrasitTiesibas(l, RakstitajaVeids::Bankas, Darbiba::Jauns);
    rakstitaji::Ievietot(c, QStringLiteral("N_BANKA"), {});
    rakstitaji::Ievietot(c, QStringLiteral("N_KLIENT"), {{"GNOS", QStringLiteral("A")}});
}
void Pasutit(db::Connection& c, const Lietotajs& l, bool p) {
    PrasitTiesibas(l, p ? RakstitajaVeids::Pasutijumi : RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    db::Query q(c, QStringLiteral("INSERT INTO O_APMAKS (X) VALUES (1)"));
}
)src");
    const QString ievietot = QStringLiteral(R"src(
namespace rakstitaji {
int Ievietot(db::Connection& c, const QString& t, const db::Params& p) {
    return int(db::insertReturning(c, QStringLiteral("INSERT INTO %1 (X) VALUES (1) RETURNING ISN").arg(t), p));
}
}
)src");
    std::map<QString, Funkcija> f;
    for (Funkcija& x : skenet({{QStringLiteral("x.cpp"), bezKomentariem(avots), {}},
                               {QStringLiteral("common/rakstitaji/RakstitajuPamats.cpp"), ievietot, {}}},
                              {}, kopigieIevietotaji()))
        f[x.vards] = x;
    QSet<QString> lietoti;
    const auto kludas = [&](const char* v, const QSet<QString>& atlauti = {}) {
        return nepareiziVeidi(QStringLiteral("x.cpp ") + QLatin1String(v), f.at(QLatin1String(v)), atlauti,
                              lietoti)
            .join(QLatin1Char('\n'))
            .toStdString();
    };
    EXPECT_EQ(kludas("DzestGrupu"),
              "writes N_PRGRUP but asks no right of its kind PrecuGrupas (asks Preces)");
    EXPECT_EQ(kludas("DzestGrupuPareizi"), "") << "a helper's question names its kind";
    EXPECT_EQ(kludas("Apmaksat"),
              "writes O_PAVOUT but asks no right of its kind Izrakstisana (asks Apmaksas)")
        << "a helper's write of another register's table is the caller's";
    EXPECT_EQ(kludas("Apmaksat", {QStringLiteral("x.cpp Apmaksat O_PAVOUT")}), "");
    EXPECT_TRUE(lietoti.contains(QStringLiteral("x.cpp Apmaksat O_PAVOUT"))) << "a named write is met";
    EXPECT_EQ(kludas("Apvienot"), "") << "a tool's right writes what its job needs";
    EXPECT_EQ(kludas("Kopet"), "") << "a kind given by a variable is read where it is given";
    EXPECT_EQ(kludas("Pasutit"), "") << "each kind a question may ask is asked";
    EXPECT_EQ(kludas("Piegadatajs"),
              "writes N_KLIENT but asks no right of its kind Klienti (asks Bankas,Sanemsana)")
        << "a classifier's kind lets no other table, and a shared insert writes the table it is given";
}

// Every function that writes the firm's data asks the right of the kind it writes before its first
// write, or the rights table says why it needs none.
TEST(RakstisanasTiesibas, EveryWriteAsksTheRightOfWhatItWrites) {
    const std::multimap<QString, Funkcija> visi = rakstosasFunkcijas();
    // the scan must see the entry points it exists for, or it reads nothing
    for (const char* v : {"documents/sanemsana/PavadzDati.cpp DzestGalvu",
                          "Klasifikatori/klienti/KlientuSarakstsDati.cpp DzestKlientu",
                          "Klasifikatori/preces/PrecuGrupasMainas.cpp DzestPrGrupu"})
        EXPECT_TRUE(visi.count(QString::fromLatin1(v))) << v << " is no longer found by the scan";
    std::map<QString, QString> atlauts;
    for (const RakstisanaBezTiesibam& x : FunkcijasBezTiesibam())
        atlauts[x.kas] = x.kapec;
    QSet<QString> redzeti, citaVeida, lietoti;
    for (const RakstisanaBezTiesibam& x : CitaVeidaRakstisanas())
        citaVeida.insert(x.kas);
    for (const auto& [kas, f] : visi) {
        redzeti.insert(kas);
        if (atlauts.count(kas) || f.sastada) continue;
        const QString kluda =
            f.prasa < 0 || f.prasa > f.rakstisana
                ? QStringLiteral("writes (%1) but asks no right of the rights table before it").arg(f.ko)
                : nepareizaDarbiba(f);
        if (!kluda.isEmpty())
            ADD_FAILURE() << kas.toStdString() << " " << kluda.toStdString();
        else
            for (const QString& k : nepareiziVeidi(kas, f, citaVeida, lietoti))
                ADD_FAILURE() << kas.toStdString() << " " << k.toStdString();
    }
    for (const RakstisanaBezTiesibam& x : CitaVeidaRakstisanas()) {
        EXPECT_FALSE(x.kapec.trimmed().isEmpty()) << x.kas.toStdString() << " is named without a reason";
        EXPECT_TRUE(lietoti.contains(x.kas))
            << "the rights table names " << x.kas.toStdString()
            << " as a write of another kind's table, but the scan no longer finds it writing that table "
               "without asking its kind";
    }
    for (const auto& [kas, kapec] : atlauts) {
        EXPECT_FALSE(kapec.trimmed().isEmpty()) << kas.toStdString() << " is let write without a reason";
        EXPECT_TRUE(redzeti.contains(kas)) << "the rights table lets " << kas.toStdString()
                                           << " write without a right, but the scan no longer finds it";
    }
}
