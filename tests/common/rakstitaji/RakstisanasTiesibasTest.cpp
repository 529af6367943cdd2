#include "common/data/RakstitajuTiesibas.h"
#include "tests/testlib/Golden.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// The sources' writes found by what they do, whatever their function is named and wherever it lives:
// a statement that inserts, updates or deletes, a stored procedure run, in the function's own body or
// in a helper of its file's own that it calls. A save unit around calls of other functions only is no
// write of its own (those functions are read themselves), and neither is a writer class used, as each
// one asks its kind's right at its save. Each such function must ask the rights table (PrasitTiesibas,
// VarRakstit, or a helper of its file that does) before its first write, for the action it writes: a
// delete asks the delete right, a save the edit or new one.
namespace {

struct Funkcija {
    QString fails, vards;
    bool lokala = false;       // in an anonymous namespace or static: its callers are read
    qsizetype rakstisana = -1; // where the body first writes, or -1
    QString ko;                // what it writes there (a table, a procedure, a helper called)
    bool dzesana = false;      // its writes delete and do nothing else
    bool dzes = false;         // some of its writes delete
    qsizetype prasa = -1;      // where the body first asks a right, or -1
    QSet<QString> darbibas;    // the actions its questions name ("*": one given by a variable)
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

// The parts of a file inside `namespace {` … `} // namespace`.
std::vector<std::pair<qsizetype, qsizetype>> anonimas(const QString& t) {
    std::vector<std::pair<qsizetype, qsizetype>> r;
    static const QRegularExpression sakums(QStringLiteral(R"(\nnamespace\s*\{)"));
    for (auto m = sakums.globalMatch(t); m.hasNext();) {
        const auto x = m.next();
        qsizetype beigas = t.indexOf(QLatin1String("\n} // namespace\n"), x.capturedEnd());
        r.emplace_back(x.capturedStart(), beigas < 0 ? t.size() : beigas);
    }
    return r;
}

// The arguments of the call whose opening bracket is at `no`.
QString argumenti(const QString& t, qsizetype no) {
    int dzilums = 0;
    for (qsizetype i = no; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('('))
            ++dzilums;
        else if (t[i] == QLatin1Char(')') && --dzilums == 0)
            return t.mid(no, i - no + 1);
    }
    return t.mid(no);
}

// Where the body opened just before `no` closes: braces counted outside literals, so code after the
// function (a constructor the definition pattern does not take, say) is not read as its own.
qsizetype kermenaBeigas(const QString& t, qsizetype no) {
    int dzilums = 1;
    for (qsizetype i = no; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('R') && t.mid(i, 3) == QLatin1String("R\"(")) {
            const qsizetype b = t.indexOf(QLatin1String(")\""), i + 3);
            if (b < 0) return t.size();
            i = b + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < t.size() && t[i] != c; ++i)
                if (t[i] == QLatin1Char('\\')) ++i;
        } else if (c == QLatin1Char('{')) {
            ++dzilums;
        } else if (c == QLatin1Char('}') && --dzilums == 0) {
            return i;
        }
    }
    return t.size();
}

std::vector<Funkcija> failaFunkcijas(const QString& fails, const QString& teksts,
                                     const QSet<QString>& brivas) {
    static const QRegularExpression definicija(QStringLiteral(
        R"(\n((?:[\w:<>,*&]++[ \t]++)++(?:\w+::)*(~?\w+)\(((?:[^;{()]++|\([^()]*+\))*+)\)\s*(?:const\s*)?(?:override\s*)?)"
        R"((?:noexcept\s*)?(?::[^;{]*)?\{))"));
    static const QRegularExpression pazinojums(QStringLiteral(
        R"(\b(INSERT\s+INTO|UPDATE\s+OR\s+INSERT\s+INTO|DELETE\s+FROM|MERGE\s+INTO)\s+"?\s*(\w+))"
        R"(|\bUPDATE\s+(\w+)\s+SET\b|\brow(Insert|Update)Sql\(\s*(?:QStringLiteral\()?"?(\w+))"
        R"(|\bEXECUTE\s+PROCEDURE\s+(\w+)|\bexecProcedure\([^,;]*,\s*(?:QStringLiteral\()?"(\w+))"));
    static const QRegularExpression jautajums(QStringLiteral(R"(\b(?:PrasitTiesibas|VarRakstit)\s*\()"));
    static const QRegularExpression darbiba(QStringLiteral(R"(\bDarbiba::(\w+))"));
    const auto anon = anonimas(teksts);
    std::vector<QRegularExpressionMatch> def;
    for (auto m = definicija.globalMatch(teksts); m.hasNext();)
        def.push_back(m.next());
    std::vector<Funkcija> r;
    for (size_t i = 0; i < def.size(); ++i) {
        Funkcija f;
        f.fails = fails;
        f.vards = def[i].captured(2);
        const qsizetype no = def[i].capturedEnd();
        const qsizetype lidz = std::min(i + 1 < def.size() ? def[i + 1].capturedStart() : teksts.size(),
                                        kermenaBeigas(teksts, no));
        f.kermenis = teksts.mid(no, lidz - no);
        for (const auto& [a, b] : anon)
            if (def[i].capturedStart() >= a && def[i].capturedStart() < b) f.lokala = true;
        if (def[i].captured(1).trimmed().startsWith(QLatin1String("static "))) f.lokala = true;
        bool tikaiDzes = true;
        for (auto m = pazinojums.globalMatch(f.kermenis); m.hasNext();) {
            const auto x = m.next();
            QString ko;
            for (int g : {2, 3, 5, 6, 7})
                if (!x.captured(g).isEmpty()) ko = x.captured(g);
            if (brivas.contains(ko.toUpper())) continue;
            if (f.rakstisana < 0) {
                f.rakstisana = x.capturedStart();
                f.ko = ko;
            }
            if (x.captured(1).startsWith(QLatin1String("DELETE")))
                f.dzes = true;
            else
                tikaiDzes = false;
        }
        f.dzesana = f.rakstisana >= 0 && tikaiDzes;
        for (auto m = jautajums.globalMatch(f.kermenis); m.hasNext();) {
            const auto x = m.next();
            if (f.prasa < 0) f.prasa = x.capturedStart();
            const QString arg = argumenti(f.kermenis, x.capturedEnd() - 1);
            bool nosaukta = false;
            for (auto d = darbiba.globalMatch(arg); d.hasNext();) {
                f.darbibas.insert(d.next().captured(1));
                nosaukta = true;
            }
            if (!nosaukta) f.darbibas.insert(QStringLiteral("*"));
        }
        r.push_back(std::move(f));
    }
    // a file's own helpers lend their writes and their questions to the functions that call them
    for (bool mainijas = true; mainijas;) {
        mainijas = false;
        for (Funkcija& f : r)
            for (const Funkcija& p : r) {
                if (!p.lokala || &p == &f) continue;
                const QRegularExpression izsaukums(QStringLiteral(R"(\b%1\s*\()").arg(p.vards));
                const auto m = izsaukums.match(f.kermenis);
                if (!m.hasMatch()) continue;
                if (p.rakstisana >= 0 && (f.rakstisana < 0 || m.capturedStart() < f.rakstisana) &&
                    (p.prasa < 0 || p.prasa > p.rakstisana)) {
                    f.rakstisana = m.capturedStart();
                    f.ko = p.vards + QStringLiteral("()");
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
    return r;
}

// Every function of the program's sources that writes, "file function" -> it.
std::multimap<QString, Funkcija> rakstosasFunkcijas() {
    QSet<QString> brivas;
    for (const RakstisanaBezTiesibam& t : TabulasBezTiesibam())
        brivas.insert(t.kas);
    std::multimap<QString, Funkcija> r;
    const QString sakne = testlib::sourceDir();
    for (const char* mape : {"common", "sesija", "dialogs", "settings", "Klasifikatori", "documents",
                             "reports", "exchange", "service", "app"}) {
        QDirIterator it(sakne + QLatin1Char('/') + QLatin1String(mape), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cels = it.next();
            QFile f(cels);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString fails = cels.mid(sakne.size() + 1);
            for (Funkcija& x : failaFunkcijas(fails, bezKomentariem(QString::fromUtf8(f.readAll())), brivas))
                if (!x.lokala && x.rakstisana >= 0)
                    r.emplace(fails + QLatin1Char(' ') + x.vards, std::move(x));
        }
    }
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

// The writes known to ask nothing yet, "file function" per line, to be mended: the list only shrinks.
QSet<QString> neizlabotie() {
    QFile f(testlib::sourceDir() + QStringLiteral("/tests/common/rakstitaji/rakstisanas_bez_tiesibam.txt"));
    QSet<QString> r;
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString x = l.trimmed();
        if (!x.isEmpty() && !x.startsWith(QLatin1Char('#'))) r.insert(x);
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

// Every function that writes the firm's data asks the right of the kind it writes before its first
// write, or the rights table says why it needs none; those not mended yet are listed beside this test.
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
    const QSet<QString> vel = neizlabotie();
    QSet<QString> redzeti;
    for (const auto& [kas, f] : visi) {
        redzeti.insert(kas);
        if (atlauts.count(kas)) continue;
        const QString kluda =
            f.prasa < 0 || f.prasa > f.rakstisana
                ? QStringLiteral("writes (%1) but asks no right of the rights table before it").arg(f.ko)
                : nepareizaDarbiba(f);
        if (vel.contains(kas))
            EXPECT_FALSE(kluda.isEmpty())
                << kas.toStdString() << " now asks its right: take it off rakstisanas_bez_tiesibam.txt";
        else if (!kluda.isEmpty())
            ADD_FAILURE() << kas.toStdString() << " " << kluda.toStdString();
    }
    for (const auto& [kas, kapec] : atlauts) {
        EXPECT_FALSE(kapec.trimmed().isEmpty()) << kas.toStdString() << " is let write without a reason";
        EXPECT_TRUE(redzeti.contains(kas)) << "the rights table lets " << kas.toStdString()
                                           << " write without a right, but the scan no longer finds it";
    }
    for (const QString& kas : vel)
        EXPECT_TRUE(redzeti.contains(kas)) << kas.toStdString()
                                           << " is listed as not yet asking its right but the scan no longer "
                                              "finds it there: take it off rakstisanas_bez_tiesibam.txt";
}
