/*
 * Runs the rights scan over C++ fixtures held as raw strings and, in the last test, over the
 * program's own sources. failaFunkcijas reads the functions of one file, and skenet reads several
 * files together, so that a helper's write or question reaches its callers in other files. The
 * Funkcija records that come back hold positions: rakstisana for the first write, or -1 when there
 * is none, and prasa for the question of a right, negative when there is none. The checks compare
 * these two, then the action and kind asked with what is written. The last test applies the same
 * rules to rakstosasFunkcijas() and holds the result against the exceptions of the rights table,
 * in both directions.
 */
#include "tests/common/rakstitaji/RakstisanasSkenesana.h"
#include <gtest/gtest.h>

using namespace skenesana;

// The scan reads a fixture of the faults it exists for, so a scan that reads nothing fails here.
TEST(RakstisanasTiesibas, TheScanFindsWritesByWhatTheyDo) {
    // Tables whose inserts and updates do not count as writes. The exemption does not reach
    // deletes: in a later test TiritZurnalu deletes from this same table and is expected to be
    // read as a write.
    const QSet<QString> brivas{QStringLiteral("O_OPERACIJAS")};
    // The fixture is only text for the scan and is never compiled, so Jebkas may lack its return.
    // The src delimiter is needed because the SQL contains a closing bracket followed by a quote,
    // as in VALUES (:N)", which would end a plain raw string.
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
    // Keyed by the bare name, so a second function of the same name in the fixture would replace
    // the first. The checks read with at(), which throws for a name the scan did not find, so an
    // unread function fails the test.
    std::map<QString, Funkcija> f;
    // Comments are stripped before the scan. TikaiZurnals depends on it: its comment holds an
    // UPDATE of N_KLPREC, a table that is not in brivas, and would otherwise count as its write.
    for (Funkcija& x : failaFunkcijas(QStringLiteral("x.cpp"), bezKomentariem(avots), brivas))
        f[x.vards] = x;
    // True for a function that writes without having asked first. A function that writes nothing
    // is never at fault, and a question after the write is as bad as none: ParbauditaPec calls
    // rakstit first and PrasitTiesibas second, so prasa is greater than rakstisana.
    const auto neprasa = [](const Funkcija& x) {
        return x.rakstisana >= 0 && (x.prasa < 0 || x.prasa > x.rakstisana);
    };
    EXPECT_TRUE(f.at(QStringLiteral("rakstit")).lokala);
    EXPECT_TRUE(neprasa(f.at(QStringLiteral("Jebkas"))));
    EXPECT_EQ(f.at(QStringLiteral("Jebkas")).ko, QStringLiteral("N_KLPREC"));
    // The UPDATE stands in the file-local rakstit, so the write has to be carried to the place of
    // the call in ArPalidzu.
    EXPECT_TRUE(neprasa(f.at(QStringLiteral("ArPalidzu"))));
    // Both the question and the write come from local helpers here. Their order is that of the two
    // calls, prasit before rakstit, and not that of the helpers in the file.
    EXPECT_FALSE(neprasa(f.at(QStringLiteral("ParbauditaPirms"))));
    EXPECT_TRUE(neprasa(f.at(QStringLiteral("ParbauditaPec"))));
    EXPECT_FALSE(neprasa(f.at(QStringLiteral("GrupuProjam"))));
    // Asking in time is not enough, the action must fit too: GrupuProjam asks Labot and then runs
    // a DELETE, so it passes neprasa and is caught here. ParbauditaPirms asks Labot for an UPDATE,
    // which fits.
    EXPECT_FALSE(nepareizaDarbiba(f.at(QStringLiteral("GrupuProjam"))).isEmpty());
    EXPECT_TRUE(nepareizaDarbiba(f.at(QStringLiteral("ParbauditaPirms"))).isEmpty());
    EXPECT_EQ(f.at(QStringLiteral("TikaiZurnals")).rakstisana, -1);
    // A stored procedure counts as a write although its call names no table.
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
    // Both functions hold the same call and the same UPDATE. Only the use of the answer differs:
    // Izvelne hands it to setEnabled and writes whatever it is, while Parbaudits returns before
    // the write when it is false.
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
    // Shows that the UPDATE in Izvelne was found, so the negative prasa checked next means that
    // the grey state was not taken as a question, and not that the function went unread.
    EXPECT_GE(f[QStringLiteral("Izvelne")].rakstisana, 0);
    EXPECT_LT(f[QStringLiteral("Izvelne")].prasa, 0) << "a command's grey state taken for a question";
    EXPECT_GE(f[QStringLiteral("Parbaudits")].prasa, 0);
}

// Works in three stages: one file through failaFunkcijas, then several files through skenet with
// helpers called across them, then a chain in which a local function stands between the helper and
// its caller.
TEST(RakstisanasTiesibas, TheScanReadsWritesWhereverTheStatementIsPrepared) {
    const QSet<QString> brivas{QStringLiteral("O_OPERACIJAS")};
    // Many functions here are paired with a look-alike that must give another result.
    // Cits::ierakstit runs an m_rinda whose statement belongs to Rakstitajs, Saraksts posts a
    // MemTable and not a DataSet, Lauks mentions Solis only as a field and an enumerator, and
    // Lasitajs::lasit calls its class's own pircejs and not the file-local writer. When adding a
    // shape, add its harmless twin as well.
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
    // The class is part of the key because names repeat: ierakstit belongs to both Rakstitajs and
    // Cits, saglabat to both Forma and Zurnals, and Zurnals is a free function as well as a
    // constructor.
    std::map<QString, Funkcija> f; // "class::function" -> it
    for (Funkcija& x : failaFunkcijas(QStringLiteral("x.cpp"), bezKomentariem(avots), brivas))
        f[x.klase.isEmpty() ? x.vards : x.klase + QStringLiteral("::") + x.vards] = x;
    struct Gadijums {
        const char* vards;
        // The text also tells how the target was found. "through m_q" means a statement prepared
        // in one place and run on that object, "%1 = t" an argument that could not be resolved to
        // a table, "+ t" a name joined on with plus, "A/B" the two branches of a conditional, and
        // "Solis()" a write taken over from a called function.
        const char* ko; // what it writes first, or nullptr when it writes nothing
        // True for a row whose write is a delete and nothing else; it is compared with dzesana
        // below.
        bool tikaiDzes = false;
    };
    // A statement counts where it is run, not where it is prepared. Rakstitajs::Rakstitajs
    // prepares an INSERT and a DELETE and is expected to write nothing; sagatavot only sets a
    // parameter and writes nothing either; ierakstit calls exec on m_rinda and so gets
    // "O_PRATL_PRC through m_rinda". Forma works the same way through ds: open writes nothing,
    // while post and remove do.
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
        // Adds the row's name to any failure in this pass; without it the checks below would not
        // tell which function they speak of.
        SCOPED_TRACE(g.vards);
        // An ASSERT because at() on the next line would throw for a missing key. It leaves the
        // whole test, so the rows after it and the stages over several files are not run.
        ASSERT_TRUE(f.count(QString::fromLatin1(g.vards))) << "the scan does not read the function";
        const Funkcija& x = f.at(QString::fromLatin1(g.vards));
        // For a row without a target only the absence of a write matters, so ko, dzesana and
        // sastada are not compared.
        if (!g.ko) {
            EXPECT_EQ(x.rakstisana, -1) << "read as writing " << x.ko.toStdString();
            continue;
        }
        EXPECT_GE(x.rakstisana, 0);
        EXPECT_EQ(x.ko, QString::fromLatin1(g.ko));
        // The call decides, not the statements on hand: the setUpdateSql of ds holds an insert, an
        // update and a delete, yet Forma::saglabat, which posts, is expected false and
        // Forma::dzest, which removes, true.
        EXPECT_EQ(x.dzesana, g.tikaiDzes);
        // sastada marks a function that builds a statement and returns it without running it.
        // DzestVisas joins its text in the same way but executes it, so it stays false. The
        // string_view makes this a comparison of characters, where two const char* would compare
        // addresses.
        EXPECT_EQ(x.sastada, g.vards == std::string_view("IevietosanasTeksts"));
    }

    // The closing brace comes right after a string that holds "}", which must not close the
    // namespace in its place. A function wrongly taken as local would drop out of the result of
    // skenet, which reads local functions only in their callers.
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
    // Each function reaches a.cpp or a question in its own way: a plain call, a call after a
    // question, a helper that asks for itself, a method of the same name on another object, a
    // helper that only returns SQL text, and a question put through a method of the object passed
    // in.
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
    // The first member is the file's name, which comes back in ko as "of a.cpp". The helper and
    // its callers are in different entries, so only a scan that takes the list as a whole can join
    // them.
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
    // DzestTabulasRindu asks Dzest before its own DELETE, so the write is already covered there
    // and its caller gets none, neither asked nor unasked.
    EXPECT_EQ(v.at(QStringLiteral("DzestKarti")).rakstisana, -1) << "the helper asks for it";
    // Teksts runs nothing itself. The write belongs to ArTekstu, which hands the returned text to
    // a query, and this is what allows functions that only compose a statement to be passed over
    // in the last test.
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
    // The write travels two steps, from SaglabatTabulasRindu to ierakstit and on to CaurVietejo.
    // ko names the nearest step, and without "of d.cpp" because that function is in the caller's
    // own file.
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
    // The tables and their kinds here are N_PRGRUP with PrecuGrupas, O_PAVOUT with Izrakstisana,
    // O_APMAKS with Apmaksas, N_BANKA with Bankas and N_KLIENT with Klienti. A function is
    // reported when it writes one of them after asking only for the kinds of other registers.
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
    // The third argument names helpers by path and function, as "a.cpp SaglabatTabulasRindu" does
    // in the test before, so the path given to the second fixture matters and must stay in step
    // with kopigieIevietotaji(). The set of exempt tables is empty here.
    for (Funkcija& x : skenet({{QStringLiteral("x.cpp"), bezKomentariem(avots), {}},
                               {QStringLiteral("common/rakstitaji/RakstitajuPamats.cpp"), ievietot, {}}},
                              {}, kopigieIevietotaji()))
        f[x.vards] = x;
    // Shared by all calls of kludas below: it gathers the exceptions that were really needed, so
    // it must outlive the single call.
    QSet<QString> lietoti;
    // Builds the same "file function" key that the rights table uses and joins the messages with
    // line breaks, so that an empty string means no fault. The conversion to std::string lets a
    // failure show the text.
    const auto kludas = [&](const char* v, const QSet<QString>& atlauti = {}) {
        return nepareiziVeidi(QStringLiteral("x.cpp ") + QLatin1String(v), f.at(QLatin1String(v)), atlauti,
                              lietoti)
            .join(QLatin1Char('\n'))
            .toStdString();
    };
    EXPECT_EQ(kludas("DzestGrupu"),
              "writes N_PRGRUP but asks no right of its kind PrecuGrupas (asks Preces)");
    EXPECT_EQ(kludas("DzestGrupuPareizi"), "") << "a helper's question names its kind";
    // The function's own INSERT into O_APMAKS is covered by the Apmaksas it asks. What remains is
    // the UPDATE of O_PAVOUT inside zimet, whose kind Izrakstisana was not asked.
    EXPECT_EQ(kludas("Apmaksat"),
              "writes O_PAVOUT but asks no right of its kind Izrakstisana (asks Apmaksas)")
        << "a helper's write of another register's table is the caller's";
    // An exception has three parts, file, function and table. It lets this one write through, and
    // not whatever else the function may write.
    EXPECT_EQ(kludas("Apmaksat", {QStringLiteral("x.cpp Apmaksat O_PAVOUT")}), "");
    EXPECT_TRUE(lietoti.contains(QStringLiteral("x.cpp Apmaksat O_PAVOUT"))) << "a named write is met";
    EXPECT_EQ(kludas("Apvienot"), "") << "a tool's right writes what its job needs";
    EXPECT_EQ(kludas("Kopet"), "") << "a kind given by a variable is read where it is given";
    // The conditional may ask Pasutijumi or Apmaksas. Both count as asked, and Apmaksas is the
    // kind of O_APMAKS, so nothing is reported.
    EXPECT_EQ(kludas("Pasutit"), "") << "each kind a question may ask is asked";
    // Both inserts go through the same helper, so the table has to be read from each call's
    // argument. Bankas covers N_BANKA, while neither kind asked covers N_KLIENT. The kinds stand
    // in alphabetical order in the message, not in the order they were asked.
    EXPECT_EQ(kludas("Piegadatajs"),
              "writes N_KLIENT but asks no right of its kind Klienti (asks Bankas,Sanemsana)")
        << "a classifier's kind lets no other table, and a shared insert writes the table it is given";
}

// Every function that writes the firm's data asks the right of the kind it writes before its first
// write, or the rights table says why it needs none.
TEST(RakstisanasTiesibas, EveryWriteAsksTheRightOfWhatItWrites) {
    // Keys are the file's path and the function's name with a space between. It is a multimap
    // because functions that share a name in one file, such as overloads, share a key, and each
    // must be checked.
    const std::multimap<QString, Funkcija> visi = rakstosasFunkcijas();
    // the scan must see the entry points it exists for, or it reads nothing
    for (const char* v : {"documents/sanemsana/PavadzDati.cpp DzestGalvu",
                          "Klasifikatori/klienti/KlientuSarakstsDati.cpp DzestKlientu",
                          "Klasifikatori/preces/PrecuGrupasMainas.cpp DzestPrGrupu"})
        EXPECT_TRUE(visi.count(QString::fromLatin1(v))) << v << " is no longer found by the scan";
    std::map<QString, QString> atlauts;
    // The first holds the tables that the rights table allows to a function, the second those the
    // scan finds it writing. They are compared once all functions have been read.
    std::map<QString, QSet<QString>> atlautasTabulas, rakstitasTabulas;
    for (const RakstisanaBezTiesibam& x : FunkcijasBezTiesibam()) {
        atlauts[x.kas] = x.kapec;
        atlautasTabulas[x.kas] = QSet<QString>(x.tabulas.begin(), x.tabulas.end());
    }
    // Gathered during the loop for the checks after it: the functions found, the named writes of
    // another kind's table, and those of them that the scan really met.
    QSet<QString> redzeti, citaVeida, lietoti;
    for (const RakstisanaBezTiesibam& x : CitaVeidaRakstisanas())
        citaVeida.insert(x.kas);
    for (const auto& [kas, f] : visi) {
        // Recorded before either continue, so that an excepted function still counts as found;
        // otherwise the check for stale entries below would report it.
        redzeti.insert(kas);
        // a function let write without a right is let write only the tables its reason names
        if (atlauts.count(kas)) {
            // United rather than assigned, because several functions may come under one key and
            // the tables of all of them must be held against the one entry.
            rakstitasTabulas[kas].unite(f.tabulas);
            continue;
        }
        // Such a function only returns the statement's text. The function that runs it carries the
        // write and is checked in its own turn.
        if (f.sastada) continue;
        // Order first, action second. With a write at 80, prasa of -1 or 120 gives the first
        // message, while prasa of 40 goes on to nepareizaDarbiba, which finds a question of the
        // wrong action, such as Labot before a DELETE.
        const QString kluda =
            f.prasa < 0 || f.prasa > f.rakstisana
                ? QStringLiteral("writes (%1) but asks no right of the rights table before it").arg(f.ko)
                : nepareizaDarbiba(f);
        // ADD_FAILURE does not stop the loop, so one run lists every function at fault. Kinds are
        // checked only when order and action are right, and only that check fills lietoti. A
        // function that fails here may therefore also have its named exceptions reported as unmet
        // below.
        if (!kluda.isEmpty())
            ADD_FAILURE() << kas.toStdString() << " " << kluda.toStdString();
        else
            for (const QString& k : nepareiziVeidi(kas, f, citaVeida, lietoti))
                ADD_FAILURE() << kas.toStdString() << " " << k.toStdString();
    }
    // Must come after the loop, when lietoti is complete. An entry that no longer matches such a
    // write fails, so that the list cannot keep exceptions nobody needs.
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
        // For a function the scan did not find, operator[] adds an empty set to rakstitasTabulas,
        // so the comparison below still works.
        const QSet<QString>& atlautas = atlautasTabulas[kas];
        const QSet<QString>& raksta = rakstitasTabulas[kas];
        // Both lists start full and are cut down to the differences. With A and B allowed and B
        // and C written, arpus keeps C, written without leave, and nerakstitas keeps A, allowed
        // but not written.
        QStringList arpus(raksta.begin(), raksta.end()), nerakstitas(atlautas.begin(), atlautas.end());
        arpus.removeIf([&](const QString& t) { return atlautas.contains(t); });
        nerakstitas.removeIf([&](const QString& t) { return raksta.contains(t); });
        // A QSet has no fixed order; sorting keeps the messages the same from run to run.
        arpus.sort();
        nerakstitas.sort();
        EXPECT_TRUE(arpus.isEmpty()) << kas.toStdString() << " writes " << arpus.join(u',').toStdString()
                                     << " without a right, a table its reason in the rights table does not "
                                        "name";
        // When the function itself was not found, all its allowed tables would be listed here as
        // unwritten. The check on redzeti above has already failed for it, so this one is let
        // pass.
        EXPECT_TRUE(nerakstitas.isEmpty() || !redzeti.contains(kas))
            << "the rights table lets " << kas.toStdString() << " write "
            << nerakstitas.join(u',').toStdString() << ", which the scan no longer finds it writing";
    }
}
