#pragma once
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
namespace skenesana {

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
    QString parametri;           // its parameters, in their brackets
    QString inicializetaji;      // a constructor's initializers
    QString kermenis;
};

inline QString bezKomentariem(QString t) {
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
inline qsizetype literalaBeigas(const QString& t, qsizetype i) {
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
inline QString argumenti(const QString& t, qsizetype no) {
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
inline qsizetype kermenaBeigas(const QString& t, qsizetype no) {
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
inline qsizetype inicializetajuBeigas(const QString& t, qsizetype i) {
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
inline std::vector<Definicija> definicijas(const QString& t) {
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
inline Konstantes failaKonstantes(const QString& t) {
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

inline std::vector<Pazinojums> pazinojumi(const QString& t, const QSet<QString>& brivas,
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
inline QStringList tabulasNo(const QString& ko) {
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

inline QString turetajaKo(const std::vector<Pazinojums>& p, bool dzes) {
    for (const Pazinojums& x : p)
        if (x.dzes == dzes) return x.ko;
    return {};
}

// `galvene`: the file's header, where its classes declare their data sets.
// The parts of a file inside `namespace {` … its closing brace, with or without a mark.
inline std::vector<std::pair<qsizetype, qsizetype>> anonimas(const QString& t) {
    std::vector<std::pair<qsizetype, qsizetype>> r;
    static const QRegularExpression sakums(QStringLiteral(R"(\nnamespace\s*\{)"));
    for (auto m = sakums.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        r.emplace_back(x.capturedStart(), kermenaBeigas(t, x.capturedEnd()));
    }
    return r;
}

// Whether the statement around `no` only sets a widget's state (enabled, shown, read-only) by it.
inline bool tikaiPelekos(const QString& t, qsizetype no) {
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
inline void vietejieIzsaukumi(std::vector<Funkcija>& r) {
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

inline std::vector<Funkcija> failaFunkcijas(const QString& fails, const QString& teksts,
                                            const QSet<QString>& brivas, const QString& galvene = {}) {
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
        f.parametri = d.parametri;
        f.inicializetaji = d.inicializetaji;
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
inline void jautajumuIetinumi(std::vector<Funkcija>& visas) {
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
inline const QSet<QString>& kopigieIevietotaji() {
    static const QSet<QString> r{QStringLiteral("common/rakstitaji/RakstitajuPamats.cpp Ievietot"),
                                 QStringLiteral("common/aprekini/ApmaksuPiesaistes.cpp IevietotApmaksu")};
    return r;
}

// A free function that writes and asks nothing, defined once in the sources and not let write
// without a right, writes for the functions of any file that call it: each such caller writes at its
// call (one step up: a caller of the caller is read through the caller's own question).
// `savi`: every name each file defines (its local functions too), whose calls there are its own.
inline void palidzuRakstisanas(std::vector<Funkcija>& visas, const QSet<QString>& atlauti,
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
// `arVietejam`: the file-local functions kept too, for whoever follows calls into them.
inline std::vector<Funkcija> skenet(const std::vector<Avots>& avoti, const QSet<QString>& brivas,
                                    const QSet<QString>& atlauti, bool arVietejam = false) {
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
    if (!arVietejam) std::erase_if(visas, [](const Funkcija& f) { return f.lokala; });
    return visas;
}

// The program's sources, each file from the tree's top with its header, uncommented.
inline const std::vector<Avots>& programmasAvoti() {
    static const std::vector<Avots> avoti = [] {
        std::vector<Avots> r;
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
                    r.push_back({fails, bezKomentariem(QString::fromUtf8(f.readAll())), {}});
                    continue;
                }
                QFile h(cels.chopped(4) + QStringLiteral(".h"));
                const QString galvene =
                    h.open(QIODevice::ReadOnly) ? bezKomentariem(QString::fromUtf8(h.readAll())) : QString();
                r.push_back({fails, bezKomentariem(QString::fromUtf8(f.readAll())), galvene});
            }
        }
        return r;
    }();
    return avoti;
}

// Every function of the program's sources, its writes and questions read (the file-local ones too).
inline const std::vector<Funkcija>& programmasFunkcijas() {
    static const std::vector<Funkcija> r = [] {
        QSet<QString> brivas;
        for (const RakstisanaBezTiesibam& t : TabulasBezTiesibam())
            brivas.insert(t.kas);
        QSet<QString> atlauti;
        for (const RakstisanaBezTiesibam& t : FunkcijasBezTiesibam())
            atlauti.insert(t.kas);
        return skenet(programmasAvoti(), brivas, atlauti, true);
    }();
    return r;
}

// Every function of the program's sources that writes, "file function" -> it.
inline std::multimap<QString, Funkcija> rakstosasFunkcijas() {
    std::multimap<QString, Funkcija> r;
    for (const Funkcija& x : programmasFunkcijas())
        if (!x.lokala && x.rakstisana >= 0) r.emplace(x.fails + QLatin1Char(' ') + x.vards, x);
    return r;
}

// A function that only deletes asks the delete right; one that only inserts and updates, the edit or
// the new one (a delete that also updates what it leaves behind may ask the delete right alone).
// Empty when the question fits.
inline QString nepareizaDarbiba(const Funkcija& f) {
    if (f.darbibas.contains(QStringLiteral("*"))) return {};
    if (f.dzesana && !f.darbibas.contains(QStringLiteral("Dzest")))
        return QStringLiteral("deletes (%1) but asks no delete right").arg(f.ko);
    if (!f.dzes && !f.darbibas.contains(QStringLiteral("Labot")) &&
        !f.darbibas.contains(QStringLiteral("Jauns")))
        return QStringLiteral("writes %1 but asks only the delete right").arg(f.ko);
    return {};
}

// The tables each register's documents and cards live in, by the kind whose right guards them.
inline const std::map<QString, QString>& tabuluVeidi() {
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
inline QStringList nepareiziVeidi(const QString& kas, const Funkcija& f, const QSet<QString>& atlauti,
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

} // namespace skenesana
