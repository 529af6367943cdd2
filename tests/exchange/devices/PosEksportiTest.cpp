#include "app/AutomatiskieProcesi.h"
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "documents/izrakstisana/kase/KasesUvsOdbc.h"
#include "platform/core/Error.h"
#include "exchange/devices/ExpKaseSvariForm.h"
#include "exchange/devices/PosEksporti.h"
#include "platform/db/SaveScope.h"
#include "platform/proc/Proc.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/exchange/devices/IericuTestaSaraksts.h"
#include "tests/peers/IericuRiki.h"
#include "tests/peers/TikiTakaPay.h"
#include "tests/testlib/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

namespace {

const QStringList kPosIzvelne{QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                           QStringLiteral("Uz kases, svaru u.c. aparātiem")};

// A point of sale's own Firebird database made by the test: its statements one by one, committed.
std::unique_ptr<db::Connection> PosBaze(const QString& fails, const QStringList& teikumi,
                                        const QString& kodejums = QStringLiteral("UTF8")) {
    db::ConnectParams p;
    p.database = fails;
    p.charset = kodejums == QLatin1String("UTF8") ? kodejums : QString();
    // a database without a character set of its own takes the 8-bit text as it comes
    auto pos = db::Connection::create(p, kodejums.isEmpty() ? QStringLiteral("NONE") : kodejums);
    for (const QString& t : teikumi) {
        db::SaveScope s(*pos);
        pos->executeImmediate(t);
        s.commit();
    }
    return pos;
}

// Other attachments to the database than the asking one: none once an export has ended.
int CitiPieslegumi(const QString& fails) {
    db::ConnectParams p;
    p.database = fails;
    auto c = db::Connection::attach(p);
    return db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> "
                                              "CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0"));
}

QStringList Rindas(const QString& fails, const QString& sql, const QString& kodejums = QStringLiteral("UTF8")) {
    db::ConnectParams p;
    p.database = fails;
    p.charset = kodejums == QLatin1String("UTF8") ? kodejums : QString();
    auto c = db::Connection::attach(p);
    QStringList r;
    db::Query q(*c, sql);
    for (q.open(); !q.eof(); q.next()) {
        QStringList l;
        for (int i = 0; i < q.fieldCount(); ++i)
            l << (q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asString());
        r << l.join(u'|');
    }
    return r;
}

// The stub of the Rikar POS procedure: it logs its eight inputs and refuses the article NEDER.
const QStringList kRikar{
    "CREATE TABLE ZURNALS (ARTIKULS VARCHAR(50), GNOS VARCHAR(250), MERVIENIBA VARCHAR(15), EXPSVARI INTEGER, "
    "PARDCENA DOUBLE PRECISION, NODOKLIS DOUBLE PRECISION, SEPTITAIS INTEGER, NODALA INTEGER)",
    "CREATE EXCEPTION NEDER 'prece neder'",
    "CREATE PROCEDURE TOLVERN_ZOVADE (ARTIKULS VARCHAR(50), GNOS VARCHAR(250), MERVIENIBA VARCHAR(15), "
    "EXPSVARI INTEGER, PARDCENA DOUBLE PRECISION, NODOKLIS DOUBLE PRECISION, S INTEGER, NODALA INTEGER) AS "
    "BEGIN INSERT INTO ZURNALS VALUES (:ARTIKULS, :GNOS, :MERVIENIBA, :EXPSVARI, :PARDCENA, :NODOKLIS, :S, "
    ":NODALA); IF (ARTIKULS = 'NEDER') THEN EXCEPTION NEDER; END"};
const QStringList kPlu{
    "CREATE TABLE PLU (CODE VARCHAR(15) NOT NULL PRIMARY KEY, NAME VARCHAR(200), PRICE1 DOUBLE PRECISION, "
    "PRICE2 DOUBLE PRECISION, PRICE3 DOUBLE PRECISION, PRICE4 DOUBLE PRECISION, PRICE5 DOUBLE PRECISION, "
    "TIPE INTEGER, TAXID INTEGER, GROUPID INTEGER, MODIFDT TIMESTAMP, DEPID INTEGER, STATUS INTEGER, MARKER1 "
    "INTEGER, TARE INTEGER, PLUPACK VARCHAR(15), CITS VARCHAR(10) DEFAULT 'savs')"};
const QStringList kBoot{
    "CREATE TABLE GROUPS (GR_ID INTEGER, GR_OPT1 INTEGER, GR_DEPTID INTEGER)"};
const QStringList kLojalitate{
    "CREATE TABLE CLIENTS (CL_PERSCODE VARCHAR(30) NOT NULL PRIMARY KEY, CL_CARDCODE VARCHAR(20), CL_NAME "
    "VARCHAR(60), CL_ADRESS VARCHAR(60), CL_PHONE VARCHAR(30), CL_EMAIL VARCHAR(100), CL_DISCRATE DOUBLE "
    "PRECISION, CL_CARDTYPE INTEGER, CL_DISCTYPE INTEGER, CL_PRICELEVEL INTEGER)"};

class PosEksporti : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        DemoDiena();
        mape = tmp.file(QStringLiteral("pos"));
        QDir().mkpath(mape);
    }
    void Iestatit(const std::vector<std::pair<QString, QVariant>>& v) {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\KaseSvariExp"), true));
        for (const auto& [vards, vertiba] : v) {
            if (vertiba.typeId() == QMetaType::Int)
                k.writeInteger(vards, vertiba.toInt());
            else if (vertiba.typeId() == QMetaType::Bool)
                k.writeBool(vards, vertiba.toBool());
            else
                k.writeString(vards, vertiba.toString());
        }
    }
    TExpKaseSvari* Atvert() {
        auto* w = KlerkaDiena::Atvert<TExpKaseSvari>(kPosIzvelne);
        EXPECT_TRUE(w);
        return w;
    }
    void VissPeriods(testlib::Window& w) {
        w.type(QStringLiteral("DatumsNo"), QStringLiteral("01.01.2020"));
        w.type(QStringLiteral("DatumsLidz"), QStringLiteral("31.12.2027"));
    }
    QString Pedeja() const { return klerks.shown().value(klerks.shown().size() - 1); }
    void exec(const QString& sql) {
        db::Query(c(), sql).exec();
        c().shared().commitRetaining();
    }
    QString mape;
};

QByteArray PosSaturs(const QString& cels) {
    QFile f(cels);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each tab's "Eksportēt" acts exactly for the kinds it sends, and nothing chosen sends nothing.
TEST_F(PosEksporti, EachTabsButtonActsForItsKinds) {
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    struct Gadijums {
        const char* izvele;
        QWidget* lapa;
        bool pos, mk;
    };
    const Gadijums gadijumi[] = {
        {"rdBrioPOS", h->TabPOS, false, false},      {"rdCHDPos", h->TabPOS, true, false},
        {"rdDatexPos", h->TabPOS, false, false},     {"rdUVSPos", h->TabPOS, true, false},
        {"rdRikarPos", h->TabPOS, true, false},
        {"rdStrongPoint", h->tabPOS_95_96, true, true}, {"rdAlPos", h->tabPOS_95_96, true, true},
        {"rdUVS_New", h->tabPOS_95_96, false, true},      {"rdCHDPos_New", h->tabPOS_95_96, false, true}, {"rdTikiTakaPay", h->tabPOS_95_96, false, true},
    };
    // at the start no kind is chosen: neither button can act
    EXPECT_FALSE(h->btPOSExport->isEnabled());
    EXPECT_FALSE(h->btPosMK95_96->isEnabled());
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.izvele);
        h->Lappuses->setCurrentWidget(g.lapa);
        QCoreApplication::processEvents();
        w.press(QLatin1String(g.izvele));
        EXPECT_EQ(h->btPOSExport->isEnabled(), g.pos);
        EXPECT_EQ(h->btPosMK95_96->isEnabled(), g.mk);
        EXPECT_EQ(testlib::clippedTexts(h), QStringList());
        EXPECT_EQ(testlib::disabledCommands(h).contains(QStringLiteral("Eksportēt")),
                  g.lapa == h->TabPOS ? !g.pos : !g.mk);
        // the choice of the other tab is cleared: one kind at a time
        int izveleti = 0;
        for (QRadioButton* r : h->PosVeidi)
            izveleti += r->isChecked() ? 1 : 0;
        EXPECT_EQ(izveleti, 1);
    }
}

// CHD POS and StrongPoint from the window: the folder from the edit or the department's cash folder,
// the hand-over batch run there, an article number outside 1 to 7 refused, a forbidden price refused.
TEST_F(PosEksporti, ChdPosAndStrongPointFilesFromTheWindow) {
    ASSERT_TRUE(testlib::IericesRiks(mape, QStringLiteral("EXP_CHD.BAT")));
    Iestatit({{"POSTips", 1}, {"CHDPosKlienti", true}});
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    h->Pulkstenis = [] { return QDateTime(QDate(2024, 5, 2), QTime(9, 8, 7)); };
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    h->Lappuses->setCurrentWidget(h->TabPOS);
    // no folder in the edit and none at the department
    w.press(QStringLiteral("btPOSExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Nav iestatīts CHD POS kases katalogs, eksports nenotiks !!!\nIestata šajā "
                                       "logā vai pie nodaļas/noliktabas kases kataloga"));
    EXPECT_TRUE(testlib::IericesRikuZurnals(mape).isEmpty());
    // the chosen department's cash folder serves when the edit is empty
    const int nodala = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
    db::Query q(c(), QStringLiteral("UPDATE N_DEPART SET KASE_DIR = :M WHERE ISN = :I"));
    q.setParam(u"M", mape);
    q.setParam(u"I", nodala);
    q.exec();
    c().shared().commitRetaining();
    h->cmbNodala->setCurrentIndex(h->cmbNodala->findData(nodala));
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("12"));
    w.press(QStringLiteral("btPOSExport"));
    const QByteArray uzkasi = PosSaturs(QDir(mape).filePath(QStringLiteral("UZKASI.TXT")));
    EXPECT_TRUE(uzkasi.startsWith("IT1;A;") || uzkasi.startsWith("MS1;A;")) << uzkasi.left(80).constData();
    EXPECT_TRUE(uzkasi.contains("\r\nCU1;A;"));
    EXPECT_EQ(testlib::IericesRikuZurnals(mape),
              QStringList{QDir(mape).absolutePath() + QStringLiteral("|EXP_CHD.BAT|")});
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("19"));
    w.press(QStringLiteral("btPOSExport"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Kāds no artikuliem nav starp 1 un 7 !!!"));
    EXPECT_EQ(testlib::IericesRikuZurnals(mape).size(), 1);

    // StrongPoint from the second tab into the folder of its edit, stamped by the window's clock
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("1"));
    h->Lappuses->setCurrentWidget(h->tabPOS_95_96);
    QCoreApplication::processEvents();
    w.press(QStringLiteral("rdStrongPoint"));
    const QString sp = tmp.file(QStringLiteral("sp"));
    QDir().mkpath(sp);
    w.type(QStringLiteral("shStrongPointDir"), QDir(sp).filePath(QStringLiteral("PLU.XML")));
    w.press(QStringLiteral("btPosMK95_96"));
    const QByteArray plu = PosSaturs(QDir(sp).filePath(QStringLiteral("PLU_20240502090807.XML")));
    EXPECT_TRUE(plu.startsWith("<?xml version=\"1.0\" encoding=\"Windows-1257\"?>\r\n"));
    EXPECT_GT(plu.count("<ZCTX_PLU_ITEM>"), 0);
    EXPECT_TRUE(plu.endsWith("</ITEM>\r\n</asx:values>\r\n</asx:abap>\r\n"));
    // the edit emptied and no department chosen: its own message, no file
    QFile::remove(QDir(sp).filePath(QStringLiteral("PLU_20240502090807.XML")));
    h->Celi.value(QStringLiteral("shStrongPointDir"))->clear();
    exec(QStringLiteral("UPDATE N_DEPART SET KASE_DIR = NULL"));
    h->cmbNodala->setCurrentIndex(h->cmbNodala->findData(1));
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(Pedeja(), QStringLiteral("Nav iestatīts StrongPoint kases katalogs, eksports nenotiks !!!\nIestata "
                                       "šajā logā vai pie nodaļas/noliktabas kases kataloga"));
    EXPECT_TRUE(QDir(sp).entryList(QDir::Files).isEmpty());
}

// Rikar POS through its procedure: the eight inputs per article number, a refused row reported and
// undone alone while the others are filed, a refused connection reported; no attachment is left.
TEST_F(PosEksporti, RikarPosThroughItsProcedure) {
    const QString fails = tmp.file(QStringLiteral("rikar.gdb"));
    PosBaze(fails, kRikar, QString());
    Iestatit({{"POSTips", 4}, {"RikarPOSDir", fails}, {"KASES_ARTIK", "1"}});
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    h->Lappuses->setCurrentWidget(h->TabPOS);
    w.press(QStringLiteral("btPOSExport"));
    const QString zurnals = QStringLiteral("SELECT ARTIKULS, MERVIENIBA, EXPSVARI, PARDCENA, NODOKLIS, SEPTITAIS, "
                                           "NODALA FROM ZURNALS");
    const QStringList pirmie = Rindas(fails, zurnals, QString());
    ASSERT_GE(pirmie.size(), 2);
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(CitiPieslegumi(fails), 0);
    for (const QString& r : pirmie)
        EXPECT_EQ(r.split(u'|').value(5), QStringLiteral("0")) << r.toStdString();
    // the first goods item gets a prepaid code and no unit; the second is refused by the point of sale
    // a goods item appears once per department it moved in
    const QString a1 = pirmie[0].split(u'|')[0];
    QString a2;
    for (const QString& r : pirmie)
        if (a2.isEmpty() && r.split(u'|')[0] != a1) a2 = r.split(u'|')[0];
    const auto rindas = [&pirmie](const QString& a) {
        return int(std::count_if(pirmie.begin(), pirmie.end(), [&](const QString& r) { return r.startsWith(a + u'|'); }));
    };
    const int k = rindas(a2);
    ASSERT_FALSE(a2.isEmpty());
    db::Query u(c(), QStringLiteral("UPDATE N_KLPREC SET PREPAIDCODE = 7, MERVIENIBA = '' WHERE ARTIKULS = :A"));
    u.setParam(u"A", a1);
    u.exec();
    db::Query n(c(), QStringLiteral("UPDATE N_KLPREC SET ARTIKULS = 'NEDER' WHERE ARTIKULS = :A"));
    n.setParam(u"A", a2);
    n.exec();
    c().shared().commitRetaining();
    klerks.clearShown();
    w.press(QStringLiteral("btPOSExport"));
    const QStringList visi = Rindas(fails, zurnals, QString());
    EXPECT_EQ(visi.size(), 2 * pirmie.size() - k);
    EXPECT_FALSE(visi.join(u'\n').contains(QStringLiteral("NEDER")));
    EXPECT_TRUE(visi.mid(pirmie.size()).join(u'\n').contains(a1 + QStringLiteral("|gab|")));
    for (const QString& r : visi.mid(pirmie.size()))
        if (r.startsWith(a1 + u'|')) EXPECT_TRUE(r.endsWith(QStringLiteral("|0|7"))) << r.toStdString();
    ASSERT_EQ(klerks.shown().size(), k) << klerks.shown().join(u'\n').toStdString();
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("Neizdodas ievietot ierakstu Rikar tabulā !!!")));
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("prece neder")));
    EXPECT_EQ(CitiPieslegumi(fails), 0);

    {
        // the count sees an attachment that is still open
        db::ConnectParams p;
        p.database = fails;
        auto atverts = db::Connection::attach(p);
        EXPECT_EQ(CitiPieslegumi(fails), 1);
    }

    // through the server on 127.0.0.1 with the user and password of the settings; a wrong password is
    // reported without it, and neither password reaches the error log
    const QString serveris = qEnvironmentVariable("ZOVADE_TEST_SERVER");
    ASSERT_FALSE(serveris.isEmpty()) << testlib::ServerDatabase::why();
    const QString sf = qEnvironmentVariable("ZOVADE_TEST_SERVER_DIR") +
                       QStringLiteral("/rikar-exp-%1.fdb").arg(QCoreApplication::applicationPid());
    QFile::remove(sf);
    PosBaze(sf, kRikar, QString());
    QFile::setPermissions(sf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const QString parole = qEnvironmentVariable("ZOVADE_TEST_SERVER_PASSWORD");
    Iestatit({{"RikarPOSLietotajs", "SYSDBA"}, {"RikarPOSParole", parole}});
    h->Celi.value(QStringLiteral("shRikarPosDir"))->setText(serveris + u':' + sf);
    klerks.clearShown();
    w.press(QStringLiteral("btPOSExport"));
    EXPECT_EQ(Rindas(sf, zurnals, QString()).size(), pirmie.size() - k);
    Iestatit({{"RikarPOSParole", "nepareiza-parole-42"}});
    klerks.clearShown();
    w.press(QStringLiteral("btPOSExport"));
    const QString zinas = klerks.shown().join(u'\n');
    QFile::remove(sf);
    EXPECT_TRUE(zinas.contains(QStringLiteral("Neizdodas pieslēgties pie Rikar datu bāzes !!!"))) << zinas.toStdString();
    EXPECT_FALSE(zinas.contains(QStringLiteral("nepareiza-parole-42")));
    EXPECT_FALSE(zinas.contains(parole));
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM O_ERRORINFO WHERE PIEZIMES CONTAINING "
                                                  "'nepareiza'")),
              0);

    // a database that is not there: one message, nothing filed
    klerks.clearShown();
    h->Celi.value(QStringLiteral("shRikarPosDir"))->setText(tmp.file(QStringLiteral("nav.gdb")));
    w.press(QStringLiteral("btPOSExport"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("Neizdodas pieslēgties pie Rikar datu bāzes !!!")));
    // no database named: nothing is read
    klerks.clearShown();
    h->Celi.value(QStringLiteral("shRikarPosDir"))->clear();
    w.press(QStringLiteral("btPOSExport"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav izvēlēts Rikar POS fails !!!")});
    EXPECT_EQ(Rindas(fails, zurnals, QString()).size(), visi.size());
}

// AL POS: goods into PLU with their group's department and status, a second run updating in place,
// the buyers with a registration number into CLIENTS; a loyalty database without its table keeps the
// goods and writes no client; an unnamed BOOT database stops everything.
TEST_F(PosEksporti, AlPosGoodsAndLoyaltyClients) {
    const QString plu = tmp.file(QStringLiteral("plu.fdb")), boot = tmp.file(QStringLiteral("boot.fdb")),
                  loj = tmp.file(QStringLiteral("loyalty.fdb")), tuksa = tmp.file(QStringLiteral("tuksa.fdb"));
    PosBaze(plu, kPlu);
    PosBaze(tuksa, {"CREATE TABLE CITS (A INTEGER)"});
    PosBaze(loj, kLojalitate);
    // the group of the goods received first gets a cash-register code that BOOT knows
    exec(QStringLiteral("UPDATE N_PRGRUP SET KODS = '15' WHERE ISN = (SELECT FIRST 1 P.ISPRGRUPA FROM O_PRECE O "
                        "JOIN N_KLPREC P ON P.ISN = O.ISPRECE ORDER BY O.ISN)"));
    const QString grupa = QStringLiteral("15");
    PosBaze(boot, {kBoot[0], QStringLiteral("INSERT INTO GROUPS VALUES (%1, 2, 4)").arg(grupa)});
    exec(QStringLiteral("UPDATE N_KLIENT SET REGNR = 'R' || ISN WHERE PIRCEJS = 'T' AND ISN IN "
                        "(SELECT FIRST 2 ISN FROM N_KLIENT WHERE PIRCEJS = 'T' ORDER BY ISN)"));
    const int pirceji = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE PIRCEJS = 'T' AND REGNR IS NOT NULL"));
    ASSERT_GT(pirceji, 0);
    Iestatit({{"POSTips", 6}, {"AlPosPLUDir", plu}, {"AlPosBootDir", boot}, {"AlPosLoyaltyDir", loj}});
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    h->Lappuses->setCurrentWidget(h->tabPOS_95_96);
    QCoreApplication::processEvents();
    w.type(QStringLiteral("shCenasNr"), QStringLiteral("1,2"));
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const QString preces = QStringLiteral("SELECT CODE, GROUPID, DEPID, STATUS, TIPE, MODIFDT, CITS FROM PLU ORDER "
                                          "BY CODE");
    const QStringList pirmas = Rindas(plu, preces);
    ASSERT_GT(pirmas.size(), 0);
    for (const QString& r : pirmas) {
        const QStringList l = r.split(u'|');
        EXPECT_EQ(l[4], QStringLiteral("0"));
        EXPECT_EQ(l[6], QStringLiteral("savs")); // columns the export does not name stay as they are
        // the group known to BOOT gives its department and status, the others department 1 and status 0
        EXPECT_EQ(l[2] + u'/' + l[3], l[1] == grupa ? QStringLiteral("4/2") : QStringLiteral("1/0")) << r.toStdString();
    }
    EXPECT_TRUE(pirmas.join(u'\n').contains(u'|' + grupa + QStringLiteral("|4|2|")));
    EXPECT_EQ(Rindas(loj, QStringLiteral("SELECT CL_PERSCODE, CL_CARDTYPE, CL_DISCTYPE, CL_PRICELEVEL FROM CLIENTS"))
                  .size(),
              pirceji);
    EXPECT_EQ(CitiPieslegumi(plu) + CitiPieslegumi(boot) + CitiPieslegumi(loj), 0);

    // a second run with one price changed updates in place
    const QString kods = pirmas[0].split(u'|')[0];
    db::Query q(c(), QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 123.455 WHERE ARTIKULS = :A"));
    q.setParam(u"A", kods);
    q.exec();
    c().shared().commitRetaining();
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(Rindas(plu, preces), pirmas);
    db::ConnectParams p;
    p.database = plu;
    p.charset = QStringLiteral("UTF8");
    {
        auto pc = db::Connection::attach(p);
        EXPECT_DOUBLE_EQ(db::scalar<double>(*pc, QStringLiteral("SELECT PRICE1 FROM PLU WHERE CODE = :C"),
                                            {{QStringLiteral("C"), kods.left(15)}}),
                         123.46);
    }

    // deposit packaging without its tax code: that goods item is refused and named, the others written
    db::Query d(c(), QStringLiteral("UPDATE N_KLPREC SET DEPOZITATARA = 'T', PARDCENA1 = 7 WHERE ARTIKULS = :A"));
    d.setParam(u"A", kods);
    d.exec();
    c().shared().commitRetaining();
    h->Iestatijumi.value(QStringLiteral("POSNOD_DEPOZITATARA"))->clear();
    klerks.clearShown();
    w.press(QStringLiteral("btPosMK95_96"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    for (const QString& z : klerks.shown()) {
        EXPECT_TRUE(z.contains(QStringLiteral("Neizdodas ievietot ierakstu Al POS PLU tabulā !!!"))) << z.toStdString();
        EXPECT_TRUE(z.contains(kods)) << z.toStdString();
    }
    EXPECT_EQ(Rindas(plu, preces), pirmas);
    {
        auto pc = db::Connection::attach(p);
        EXPECT_DOUBLE_EQ(db::scalar<double>(*pc, QStringLiteral("SELECT PRICE1 FROM PLU WHERE CODE = :C"),
                                            {{QStringLiteral("C"), kods.left(15)}}),
                         123.46);
    }
    d.setSql(QStringLiteral("UPDATE N_KLPREC SET DEPOZITATARA = 'F' WHERE ARTIKULS = :A"));
    d.setParam(u"A", kods);
    d.exec();
    c().shared().commitRetaining();

    // the loyalty database lacks CLIENTS: the message names the first client; the goods stay
    h->Celi.value(QStringLiteral("shAlPOSLoyaltyDir"))->setText(tuksa);
    klerks.clearShown();
    w.press(QStringLiteral("btPosMK95_96"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("Kļūda iesūtot Al POS Loyalty tabulā klientu :")));
    EXPECT_EQ(Rindas(plu, preces).size(), pirmas.size());
    EXPECT_EQ(CitiPieslegumi(plu) + CitiPieslegumi(boot) + CitiPieslegumi(tuksa), 0);

    // no BOOT database named: nothing is connected or written
    exec(QStringLiteral("DELETE FROM O_ERRORINFO"));
    h->Celi.value(QStringLiteral("shAlPosBootDir"))->clear();
    klerks.clearShown();
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav izvēlēts Al POS Boot fails !!!")});

    // article numbers 12: the goods sent under both their codes, the second code's rows added
    h->Celi.value(QStringLiteral("shAlPosBootDir"))->setText(boot);
    h->Celi.value(QStringLiteral("shAlPOSLoyaltyDir"))->setText(loj);
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'OTRS' || ISN WHERE ARTIKULS = '%1'").arg(kods));
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("12"));
    klerks.clearShown();
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const QStringList otrie = Rindas(plu, preces);
    EXPECT_EQ(otrie.size(), pirmas.size() + 1);
    EXPECT_EQ(otrie.filter(QRegularExpression(QStringLiteral("^OTRS\\d+\\|"))).size(), 1);
}

// The department and tax-code rules of Rikar POS and AL POS, first rule that applies.
TEST(PosNodaluNoteikumi, RikarAndAlPos) {
    PosNodalas n;
    n.pvn = {{0, "30"}, {5, "35"}, {10, "40"}, {12, "42"}, {18, "48"}, {21, "51"}, {22, "52"}};
    n.virtuve = "60";
    n.alkohols = "70";
    n.depozits = "80";
    const db::Value nav;
    struct Gadijums {
        int prepaid;
        const char* virtuve;
        double alkohols, likme;
        const char* grupa;
        const char* depozits;
        std::optional<int> rikar, alpos;
    };
    const Gadijums gadijumi[] = {
        {7, "T", 0, 21, "", "F", 7, 7},      // the prepaid code before everything but the deposit
        {7, "F", 0, 21, "", "T", 7, 80},     // AL POS: the deposit packaging's code first
        {0, "T", 40, 21, "", "F", 60, 60},   // the kitchen printer before alcohol
        {0, "F", 40, 21, "", "F", 70, 70},
        {0, "F", 0, 12, "15", "F", 42, 42},  // VAT 0-12 before the group code
        {0, "F", 0, 5, "", "F", 35, 35},
        {0, "F", 0, 21, "15", "F", 15, 51},  // the group code only in Rikar
        {0, "F", 0, 21, "A1", "F", std::nullopt, 51},
        {0, "F", 0, 21, "", "F", 51, 51},
        {0, "F", 0, 18, "", "F", 48, 48},
        {0, "F", 0, 9, "", "F", 52, 51},     // any other rate: Rikar 22 %, AL POS 21 %
        {0, "F", 0, 22, "", "F", 52, 52},
    };
    for (const Gadijums& g : gadijumi) {
        const PrecuSaraksts s = TestaSaraksts(
            {"PREPAIDCODE", "VIRTUVPRINT", "ALKOHOLS", "NODOKLIS", "GRUP_KODS", "DEPOZITATARA"},
            {{{g.prepaid ? db::Value(g.prepaid) : nav, g.virtuve, g.alkohols, g.likme, g.grupa, g.depozits}, 1.0}});
        SCOPED_TRACE(::testing::Message() << g.prepaid << g.virtuve << g.alkohols << ' ' << g.likme << g.grupa
                                          << g.depozits);
        EXPECT_EQ(RikarNodala(s, s.rindas[0], n), g.rikar);
        EXPECT_EQ(AlPosNodoklis(s, s.rindas[0], n), g.alpos);
    }
    PosNodalas bez = n;
    bez.depozits.clear();
    const PrecuSaraksts d = TestaSaraksts({"DEPOZITATARA", "NODOKLIS"}, {{{"T", 21.0}, 1.0}});
    EXPECT_EQ(AlPosNodoklis(d, d.rindas[0], bez), std::nullopt);
}

// The daily run: the main window's timer at the set minute shows the window, sends the chosen
// point-of-sale export, hides it again and stays on; at another minute nothing happens.
TEST_F(PosEksporti, DailyRunThroughTheShellsTimer) {
    ASSERT_TRUE(testlib::IericesRiks(mape, QStringLiteral("EXP_CHD.BAT")));
    Iestatit({{"POSTips", 1}, {"PosAutoExport", true}, {"PosAutpPlkst", "10:00"},
              {"CHDPOSDir", QDir(mape).filePath(QStringLiteral("UZKASI.TXT"))}, {"PedDienas", "3000"}});
    TMainForm& g = Galvenais();
    TAutomatiskieProcesi& p = *g.AutoProcesi;
    ASSERT_TRUE(p.IrDarbs(QStringLiteral("AutoExportPOS")));
    ASSERT_TRUE(p.POSLaiks->isActive());
    QDateTime laiks(testlib::kDemoDiena, QTime(9, 59, 30));
    p.Pulkstenis = [&laiks] { return laiks; };
    p.POSLaiksTimer();
    EXPECT_TRUE(testlib::IericesRikuZurnals(mape).isEmpty());
    laiks = QDateTime(testlib::kDemoDiena, QTime(10, 0, 40));
    p.POSLaiksTimer();
    EXPECT_EQ(testlib::IericesRikuZurnals(mape).size(), 1);
    EXPECT_TRUE(QFile::exists(QDir(mape).filePath(QStringLiteral("UZKASI.TXT"))));
    ASSERT_TRUE(ExpKaseSvari);
    EXPECT_FALSE(ExpKaseSvari->isVisible());
    EXPECT_TRUE(p.POSLaiks->isActive());
    EXPECT_EQ(klerks.shown(), QStringList());
}

namespace {

// The UVS database as a recording fake: the data source, the login and every call with its values;
// the calls whose first text value is `atteikt` are refused.
struct UvsIeraksti : UvsAvots {
    QStringList &izsaukumi;
    QString atteikt;
    explicit UvsIeraksti(QStringList& i, QString a) : izsaukumi(i), atteikt(std::move(a)) {}
    std::vector<QVariantList> vaicat(const QString& sql, const QVariantList& p) override {
        QStringList v;
        for (const QVariant& x : p)
            v << x.toString();
        if (!atteikt.isEmpty() && v.contains(atteikt)) throw core::Error(QStringLiteral("atteikts ") + atteikt);
        izsaukumi << sql.section(u'(', 0, 0).mid(6) + u'|' + v.join(u'|');
        return {};
    }
};

} // namespace

// UVS POS through its import procedures: every buyer, then every goods row with its values as
// parameters; a refused buyer is named and passed over, a refused goods row ends the export, a data
// source that cannot be opened is reported once.
TEST_F(PosEksporti, UvsPosThroughItsImportProcedures) {
    QStringList izsaukumi;
    QString dsn, lietotajs, atteikt;
    bool nav = false;
    const UvsSavienotajs ieprieks = UvsSavienojums();
    UvsSavienojums() = [&](const QString& d, const QString& l, const QString&) -> std::unique_ptr<UvsAvots> {
        dsn = d;
        lietotajs = l;
        if (nav) throw core::Error(QStringLiteral("[unixODBC] Data source name not found"));
        return std::make_unique<UvsIeraksti>(izsaukumi, atteikt);
    };
    exec(QStringLiteral("UPDATE N_KLIENT SET GNOS = 'O''Brien' WHERE ISN = (SELECT MIN(ISN) FROM N_KLIENT WHERE "
                        "PIRCEJS = 'T')"));
    const int pirceji = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE PIRCEJS = 'T'"));
    Iestatit({{"POSTips", 3}});
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    h->Lappuses->setCurrentWidget(h->TabPOS);
    w.press(QStringLiteral("btPOSExport"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(dsn, QStringLiteral("UVS_DB"));
    EXPECT_EQ(lietotajs, QStringLiteral("import"));
    const QStringList klienti = izsaukumi.filter(QStringLiteral("Import_Customer|"));
    const QStringList preces = izsaukumi.filter(QStringLiteral("Import_Item|"));
    EXPECT_EQ(klienti.size(), pirceji);
    ASSERT_GT(preces.size(), 1);
    EXPECT_EQ(izsaukumi.indexOf(preces[0]), pirceji); // buyers first
    EXPECT_TRUE(klienti.join(u'\n').contains(QStringLiteral("|O'Brien|")));
    for (const QString& p : preces) {
        const QStringList v = p.split(u'|');
        ASSERT_EQ(v.size(), 14) << p.toStdString();
        EXPECT_EQ(v[1] + v[7] + v[9] + v[11] + v[12] + v[13], QStringLiteral("001111")) << p.toStdString();
    }
    // the third buyer refused: named once, the others imported; a refused goods row ends the export
    izsaukumi.clear();
    atteikt = klienti.value(2).split(u'|').value(4);
    ASSERT_FALSE(atteikt.isEmpty());
    w.press(QStringLiteral("btPOSExport"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].startsWith(QStringLiteral("Neieimportējās klients ") + atteikt));
    EXPECT_EQ(izsaukumi.filter(QStringLiteral("Import_Customer|")).size(), pirceji - 1);
    EXPECT_EQ(izsaukumi.filter(QStringLiteral("Import_Item|")).size(), preces.size());
    izsaukumi.clear();
    klerks.clearShown();
    atteikt = preces[0].split(u'|').value(2);
    w.press(QStringLiteral("btPOSExport"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("TExpKaseSvari::ExpUVSPos")));
    EXPECT_TRUE(izsaukumi.filter(QStringLiteral("Import_Item|")).isEmpty());
    // no data source: one report, nothing sent
    izsaukumi.clear();
    klerks.clearShown();
    nav = true;
    w.press(QStringLiteral("btPOSExport"));
    EXPECT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(izsaukumi.isEmpty());
    UvsSavienojums() = ieprieks;
}

// The new CHD POS from the second tab: units first, customers on request, the chosen decimals; a
// goods item without a price is still sent and listed in the user's output folder, which opens.
TEST_F(PosEksporti, NewChdPosWithItsGoodsWithoutPriceList) {
    ASSERT_TRUE(testlib::IericesRiks(mape, QStringLiteral("EXP_CHD.BAT")));
    QStringList atverti;
    proc::setOpenFile([&atverti](const QString& f) {
        atverti << f;
        return true;
    });
    Iestatit({{"POSTips", 8}, {"CHDPOS_NewKlienti", true}, {"CHDPOS_NewDir", QDir(mape).filePath("X.TXT")},
              {"CenasZimesAizKomata", 1}});
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    h->Lappuses->setCurrentWidget(h->tabPOS_95_96);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h->btPosMK95_96->isEnabled());
    EXPECT_FALSE(h->btPOSExport->isEnabled());
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const QByteArray a = PosSaturs(QDir(mape).filePath(QStringLiteral("UZKASI.TXT")));
    EXPECT_TRUE(a.startsWith("UM1;A;0;")) << a.left(60).constData();
    EXPECT_TRUE(a.contains("\r\nMG1;A;1;\"Klienta atlaide\"\r\nIT1;") || a.contains("\r\nMG1;A;1;\"Klienta atlaide\"\r\nMS1;"));
    EXPECT_TRUE(a.contains(";;3;")); // three price decimals
    EXPECT_TRUE(a.contains("\r\nCU1;A;"));
    EXPECT_EQ(testlib::IericesRikuZurnals(mape).size(), 1);
    EXPECT_TRUE(atverti.isEmpty());
    // one goods item of the list loses its prices
    const QString art = QString::fromLatin1(a.mid(a.indexOf("IT1;A;") + 6).split(';').value(0));
    db::Query q(c(), QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 0, NEWCENA1 = 0 WHERE ARTIKULS = :A"));
    q.setParam(u"A", art);
    q.exec();
    c().shared().commitRetaining();
    w.press(QStringLiteral("btPosMK95_96"));
    ASSERT_EQ(atverti.size(), 1);
    EXPECT_TRUE(QFileInfo(atverti[0]).fileName().startsWith(QStringLiteral("BEZCENAS_")));
    EXPECT_TRUE(PosSaturs(atverti[0]).contains("Cena < 0.01 EUR Artikuls=" + art.toLatin1()));
    EXPECT_TRUE(PosSaturs(QDir(mape).filePath(QStringLiteral("UZKASI.TXT"))).contains(";" + art.toLatin1() + ";"));
    proc::setOpenFile({});
}

namespace {

// The number of a Tiki-Taka PAY request of the export by its method and path (0 for none of them).
int TikiTakaNr(const QJsonObject& p) {
    const QString m = p.value("method").toString(), c = p.value("path").toString();
    const std::pair<const char*, int> celi[] = {
        {"POST /clients/token", 1},       {"POST /data/units/insert", 3},   {"POST /data/products/insert", 5},
        {"POST /data/products/update", 5}, {"POST /data/groups/insert", 6}, {"GET /synchronization/groups", 11},
        {"GET /data/countries", 12},      {"POST /synchronization/versions/insert", 13}};
    const QString k = m + u' ' + c;
    for (const auto& [x, n] : celi)
        if (k == QLatin1String(x)) return n;
    if (k == QLatin1String("GET /data/units")) return 2; // 2 and 4 alike
    if (c.endsWith("/products_id_list")) return 7;
    if (c.startsWith("/data/groups/") && c.endsWith("/products/update")) return 8;
    if (c.endsWith("/groups_id_list")) return 9;
    if (c.startsWith("/data/sections/") && c.endsWith("/groups/update")) return 10;
    if (c.endsWith("/mark-all")) return 14;
    if (c.endsWith("/actualize_with_bot")) return 15;
    return 0;
}

QString Galvene(const QJsonObject& p, const char* vards) {
    for (const QJsonValue& g : p.value("headers").toArray())
        if (g.toArray().at(0).toString().compare(QLatin1String(vards), Qt::CaseInsensitive) == 0)
            return g.toArray().at(1).toString();
    return {};
}

} // namespace

// Tiki-Taka PAY against the local stand-in: requests 1 to 15 in order with their bodies, identifiers
// stored in ARTIKULS7 and GRUPKOD, membership read from the parsed lists (1001 is not in a list holding
// 11001), a product inserted by the first pass updated by the second, a second run inserting nothing;
// a refused update goes on, a refused synchronisation list ends quietly, an answer that is no JSON
// stops the run.
TEST_F(PosEksporti, TikiTakaPayAgainstItsStandIn) {
    const QString parole = QStringLiteral("slepena-parole-7");
    testlib::TikiTakaPay serviss(QStringLiteral("veikals@piemers.lv"), parole);
    serviss.vienibas(QJsonArray{QJsonObject{{"id", 1}, {"short_title", "gab"}, {"title", "gabals"}},
                                QJsonObject{{"id", 2}, {"short_title", "KG"}, {"title", "kilograms"}}});
    // every group the export will make already lists ids that hold the new products' ids as a part
    QJsonObject saraksti;
    for (int g = 501; g <= 560; ++g) {
        QJsonArray a;
        for (int p = 1001; p <= 1100; ++p)
            a.append(QStringLiteral("1%1").arg(p).toInt());
        saraksti.insert(QString::number(g), a);
    }
    serviss.iestatit("group_products.json", QJsonDocument(saraksti));
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = NULL"));
    exec(QStringLiteral("UPDATE N_PRGRUP SET GRUPKOD = NULL"));
    exec(QStringLiteral("UPDATE N_ISI2 SET TIKITAKAUSERNAME = 'veikals@piemers.lv', TIKITAKAPASSWORD = '%1', "
                        "POSNOD_0 = 1, POSNOD_5 = 2, POSNOD_10 = 5, POSNOD_12 = 3, POSNOD_21 = 7, POSNOD_22 = 9")
             .arg(parole));
    const int nodala = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
    exec(QStringLiteral("UPDATE N_DEPART SET KODS = '44' WHERE ISN = %1").arg(nodala));
    // one goods item of the list gets a second article, so the second pass sends it again
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'OTRS-' || ARTIKULS WHERE ISN = (SELECT FIRST 1 ISPRECE "
                        "FROM O_PRECE ORDER BY ISN)"));
    Iestatit({{"POSTips", 9}, {"TikiTakaAdrese", serviss.adrese() + "/"}, {"Isnodala", nodala}});
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    h->Lappuses->setCurrentWidget(h->tabPOS_95_96);
    QCoreApplication::processEvents();
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("12"));
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const QList<QJsonObject> pirmie = serviss.pieprasijumi();
    ASSERT_GT(pirmie.size(), 10);
    int ieprieks = 0;
    QSet<int> numuri;
    for (const QJsonObject& p : pirmie) {
        const int n = TikiTakaNr(p);
        // the unit list is asked twice, around the inserts; each group's list before its update
        EXPECT_TRUE(n >= ieprieks || (n == 2 && ieprieks == 3) || (n == 7 && ieprieks == 8))
            << p.value("path").toString().toStdString();
        ieprieks = std::max(ieprieks, n);
        numuri.insert(n);
        if (n != 1) EXPECT_EQ(Galvene(p, "Authorization"), QStringLiteral("Bearer tt-9f2c"));
        EXPECT_EQ(Galvene(p, "Accept"), QStringLiteral("application/json"));
    }
    EXPECT_EQ(numuri, (QSet<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(pirmie[0].value("body").toString(),
              QStringLiteral("username=veikals%40piemers.lv&password=") + parole);
    const QJsonObject bots = pirmie.last();
    EXPECT_EQ(QJsonDocument::fromJson(bots.value("body").toString().toUtf8()).object().value("email").toString(),
              QStringLiteral("veikals@piemers.lv"));
    // the units the service lacked (it knows "KG", not "kg") were added
    const QList<QJsonObject> vienibas = [&] {
        QList<QJsonObject> r;
        for (const QJsonObject& p : pirmie)
            if (TikiTakaNr(p) == 3) r << QJsonDocument::fromJson(p.value("body").toString().toUtf8()).object();
        return r;
    }();
    ASSERT_FALSE(vienibas.isEmpty());
    for (const QJsonObject& v : vienibas) {
        EXPECT_EQ(v.value("id").toInt(-1), 0);
        EXPECT_NE(v.value("short_title").toString(), QStringLiteral("gab"));
    }
    // the identifiers given back are kept; every product is in its group's list
    const int ar7 = db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS7 <> ''"));
    const QJsonObject produkti = serviss.stavoklis("products.json").object();
    EXPECT_EQ(ar7, produkti.size());
    int ievietoti = 0, atjaunoti = 0;
    for (const QJsonObject& p : pirmie) {
        ievietoti += p.value("path").toString() == QLatin1String("/data/products/insert") ? 1 : 0;
        atjaunoti += p.value("path").toString() == QLatin1String("/data/products/update") ? 1 : 0;
    }
    EXPECT_EQ(ievietoti, ar7);
    EXPECT_GE(atjaunoti, 1); // the second pass updates the product its first pass inserted
    EXPECT_EQ(db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_PRGRUP WHERE GRUPKOD IS NULL OR "
                                                  "GRUPKOD = ''")),
              0);
    const QJsonObject grupas = serviss.stavoklis("group_products.json").object();
    db::Query q(c(), QStringLiteral("SELECT K.ARTIKULS7, G.GRUPKOD FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = "
                                    "K.ISPRGRUPA WHERE K.ARTIKULS7 <> ''"));
    for (q.open(); !q.eof(); q.next())
        EXPECT_TRUE(grupas.value(q.field(1).asString()).toArray().contains(q.field(0).asString().toInt()))
            << q.field(0).asString().toStdString();
    for (const QJsonObject& p : pirmie)
        if (TikiTakaNr(p) == 5) {
            const QJsonObject b = QJsonDocument::fromJson(p.value("body").toString().toUtf8()).object();
            EXPECT_TRUE(b.value("price").isDouble());
            EXPECT_FALSE(b.value("barcode").toString().isEmpty());
            // the members in their order; the tax category of the goods' VAT rate, none for a rate without one
            const QString teksts = p.value("body").toString();
            const QStringList seciba{"id", "title", "print_title", "short_code", "id_unit", "id_product_tax_category",
                                     "price", "barcode"};
            qsizetype vieta = -1;
            for (const QString& l : seciba) {
                const qsizetype i = teksts.indexOf(u'"' + l + QStringLiteral("\":"));
                if (i < 0) continue;
                EXPECT_GT(i, vieta) << l.toStdString() << ' ' << teksts.toStdString();
                vieta = i;
            }
            EXPECT_TRUE(teksts.startsWith(QStringLiteral("{\"id\":"))) << teksts.toStdString();
            const int likme = db::scalar<int>(c(), QStringLiteral("SELECT CAST(NODOKLIS AS INTEGER) FROM N_KLPREC WHERE "
                                                                  "ISN = :I"),
                                              {{QStringLiteral("I"), b.value("short_code").toString().toInt()}});
            if (likme == 21) EXPECT_EQ(b.value("id_product_tax_category").toInt(), 7);
            if (likme == 12) EXPECT_EQ(b.value("id_product_tax_category").toInt(), 3);
            if (!QList<int>{0, 5, 10, 12, 21, 22}.contains(likme)) EXPECT_FALSE(b.contains("id_product_tax_category"));
            if (p.value("path").toString().endsWith(QLatin1String("/insert"))) EXPECT_EQ(b.value("id").toInt(-1), 0);
        }
    EXPECT_FALSE(klerks.shown().join(u'\n').contains(parole));

    // a second run inserts nothing: products updated, groups known
    const qsizetype bija = pirmie.size();
    w.type(QStringLiteral("shArtikuls"), QStringLiteral("1"));
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList());
    for (const QJsonObject& p : serviss.pieprasijumi().mid(bija)) {
        EXPECT_NE(p.value("path").toString(), QStringLiteral("/data/products/insert"));
        EXPECT_NE(p.value("path").toString(), QStringLiteral("/data/groups/insert"));
        EXPECT_NE(TikiTakaNr(p), 8); // every product is listed already
    }

    // refused updates are named row by row and the run goes on; a refused synchronisation list ends it
    // without a version and without a word
    serviss.aizstat(QStringLiteral("POST /data/products/update"), 500, QStringLiteral("{\"detail\":\"nē\"}"));
    serviss.aizstat(QStringLiteral("GET /synchronization/groups"), 500, QStringLiteral("{}"));
    const qsizetype bija2 = serviss.pieprasijumi().size();
    w.press(QStringLiteral("btPosMK95_96"));
    const QList<QJsonObject> tresie = serviss.pieprasijumi().mid(bija2);
    int atteikti = 0;
    for (const QJsonObject& p : tresie)
        atteikti += TikiTakaNr(p) == 5 ? 1 : 0;
    EXPECT_EQ(klerks.shown().size(), atteikti);
    for (const QString& z : klerks.shown())
        EXPECT_TRUE(z.startsWith(QStringLiteral("Kļūda pie products-insert/update. "))) << z.toStdString();
    EXPECT_EQ(TikiTakaNr(tresie.last()), 12);

    // an answer that is no JSON stops the run with a message before any product
    serviss.atjaunot();
    serviss.aizstat(QStringLiteral("GET /data/units"), 200, QStringLiteral("<html>vārteja</html>"));
    klerks.clearShown();
    const qsizetype bija3 = serviss.pieprasijumi().size();
    w.press(QStringLiteral("btPosMK95_96"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("nav JSON"))) << klerks.shown()[0].toStdString();
    EXPECT_EQ(serviss.pieprasijumi().size(), bija3 + 2);

    // no department code: nothing is asked
    exec(QStringLiteral("UPDATE N_DEPART SET KODS = NULL"));
    klerks.clearShown();
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_TRUE(klerks.shown().value(0).startsWith(QStringLiteral("Nav ievadīts nodaļas kases aparāta kods")));
    EXPECT_EQ(serviss.pieprasijumi().size(), bija3 + 2);
}

namespace {

QString SqliteOdbc() {
    for (const QString& mape : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString f = QStringLiteral("/usr/lib/%1/odbc/libsqlite3odbc.so").arg(mape);
        if (QFile::exists(f)) return f;
    }
    return QStringLiteral("/usr/lib/odbc/libsqlite3odbc.so");
}

QStringList UvsRindas(UvsAvots& a, const QString& sql) {
    QStringList r;
    for (const QVariantList& l : a.vaicat(sql, {})) {
        QStringList x;
        for (const QVariant& v : l)
            x << (v.isNull() ? QStringLiteral("-") : v.toString());
        r << x.join(u'|');
    }
    return r;
}

} // namespace

// The new UVS POS through the SQLite ODBC driver, its tables in two attached databases named by the
// prefix settings: clients, VAT groups (one per code), units with their codes, goods, barcodes moved
// and removed, deposit links; a second run updates and adds nothing; a data source that would add
// keys is refused.
TEST_F(PosEksporti, NewUvsPosTablesThroughOdbc) {
    const QString draiveris = SqliteOdbc();
    ASSERT_TRUE(QFile::exists(draiveris)) << "libsqliteodbc is missing: run scripts/setup";
    const QString galvena = tmp.file("uvs.db"), rdata = tmp.file("rdata.db"), invoices = tmp.file("invoices.db");
    QFile ini(tmp.file("odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[MANS_UVS]\nDriver=%1\nDatabase=%2\n").arg(draiveris, galvena).toUtf8());
    ini.close();
    QFile(tmp.file("odbcinst.ini")).open(QIODevice::WriteOnly);
    qputenv("ODBCSYSINI", tmp.path().toUtf8());
    qputenv("ODBCINI", tmp.file("odbc.ini").toUtf8());
    const auto pievienot = [&](UvsAvots& a) {
        a.vaicat(QStringLiteral("ATTACH DATABASE '%1' AS rdata").arg(rdata), {});
        a.vaicat(QStringLiteral("ATTACH DATABASE '%1' AS invoices").arg(invoices), {});
    };
    auto uvs = AtvertUvsOdbc(QStringLiteral("DRIVER=%1;Database=%2").arg(draiveris, galvena));
    pievienot(*uvs);
    // a goods item of the list: its first article already held by another item, its second by it and
    // another, a deposit packaging of its own
    const int prece = db::scalar<int>(c(), QStringLiteral("SELECT FIRST 1 ISPRECE FROM O_PRECE ORDER BY ISN"));
    exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS2 = 'KOP-' || ISN, ISDEPOZITATARA = 2, DEPOZITATARADAUDZUMS = "
                        "0.5 WHERE ISN = %1").arg(prece));
    const QString art = db::scalar<QString>(c(), QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = %1").arg(prece));
    for (const QString& sql :
         {QStringLiteral("CREATE TABLE rdata.Grupes (GrupesID INTEGER PRIMARY KEY AUTOINCREMENT, GrupesKodas INTEGER, "
                         "GrupesPav TEXT, GrupesMokesciai INTEGER, Aparatai INTEGER)"),
          QStringLiteral("CREATE TABLE rdata.MatavimoVienetai (MatoKodas INTEGER, MatoPavad TEXT, MatoTikslumas "
                         "INTEGER, Aparatai INTEGER, Aktyvi INTEGER)"),
          QStringLiteral("CREATE TABLE rdata.Prekes (PrekesKodas INTEGER, PrekesPavadinimas TEXT, PrekesKaina REAL, "
                         "PrekesKaina2 REAL, PrekesMatas INTEGER, GrupesID INTEGER, Aktyvi INTEGER, PrekesKiekis REAL, Dep "
                         "INTEGER, Aparatai INTEGER, N_Type INTEGER, StrCode INTEGER, DidmenineKaina2 REAL)"),
          QStringLiteral("CREATE TABLE rdata.BarKodai (ID INTEGER PRIMARY KEY AUTOINCREMENT, PrekesKodas INTEGER, "
                         "BarCode TEXT, Dep INTEGER)"),
          QStringLiteral("CREATE TABLE rdata.CompPLU (ID INTEGER PRIMARY KEY AUTOINCREMENT, Dep INTEGER, MainCode "
                         "INTEGER, SupCode INTEGER, Coef REAL, SupType INTEGER)"),
          QStringLiteral("CREATE TABLE invoices.Klientai (ImonesKodas TEXT, Pavadinimas TEXT, Adresas TEXT, PVMKodas "
                         "TEXT)"),
          QStringLiteral("INSERT INTO rdata.MatavimoVienetai VALUES (5, 'gab.', 0, 31, 1)"),
          QStringLiteral("INSERT INTO rdata.BarKodai (PrekesKodas, BarCode, Dep) VALUES (999999, '%1', 1)").arg(art),
          QStringLiteral("INSERT INTO rdata.BarKodai (PrekesKodas, BarCode, Dep) VALUES (%1, 'KOP-%1', 1), (888888, "
                         "'KOP-%1', 1)").arg(prece)})
        uvs->vaicat(sql, {});
    const UvsSavienotajs ieprieks = UvsSavienojums();
    UvsSavienojums() = [&](const QString& dsn, const QString& l, const QString& p) {
        auto a = ieprieks(dsn, l, p);
        pievienot(*a);
        return a;
    };
    const int nodala = db::scalar<int>(c(), QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
    exec(QStringLiteral("UPDATE N_DEPART SET KASE_DIR = 'MANS_UVS' WHERE ISN = %1").arg(nodala));
    Iestatit({{"POSTips", 7}, {"UVSPOS_NewKlienti", true}, {"UVSDatuPrefikss", "rdata."},
              {"UVSKlientuPrefikss", "invoices."}, {"Isnodala", nodala}, {"KASES_ARTIK", "12"}});
    TExpKaseSvari* h = Atvert();
    ASSERT_TRUE(h);
    testlib::Window w = klerks.on(h);
    VissPeriods(w);
    h->Lappuses->setCurrentWidget(h->tabPOS_95_96);
    QCoreApplication::processEvents();
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList());
    const auto skaits = [&](const QString& sql) { return UvsRindas(*uvs, sql).value(0).toInt(); };
    const int kodi = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(DISTINCT CASE WHEN CAST(NODOKLIS AS INTEGER) = 0 THEN 0 WHEN CAST(NODOKLIS AS "
                            "INTEGER) = 5 THEN 4 WHEN CAST(NODOKLIS AS INTEGER) = 12 THEN 2 ELSE 1 END) FROM N_KLPREC "
                            "WHERE NODOKLIS IS NOT NULL"));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM rdata.Grupes"), kodi);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM rdata.MatavimoVienetai WHERE MatoPavad = 'gab.' AND MatoTikslumas = 0"), 1);
    const QStringList preces = UvsRindas(*uvs, "SELECT PrekesKodas, PrekesKiekis, Aktyvi, Dep, Aparatai FROM rdata.Prekes");
    ASSERT_GT(preces.size(), 1);
    for (const QString& r : preces)
        EXPECT_TRUE(r.endsWith(QStringLiteral("|1|1|1|255"))) << r.toStdString();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM (SELECT DISTINCT PrekesKodas FROM rdata.Prekes)"), preces.size());
    // every goods row's unit has its code in the unit table of the point of sale
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM rdata.Prekes WHERE PrekesMatas NOT IN (SELECT MatoKodas FROM "
                     "rdata.MatavimoVienetai)"),
              0);
    EXPECT_EQ(UvsRindas(*uvs, QStringLiteral("SELECT PrekesKodas FROM rdata.BarKodai WHERE BarCode = '%1'").arg(art)),
              QStringList{QString::number(prece)});
    EXPECT_EQ(UvsRindas(*uvs, QStringLiteral("SELECT PrekesKodas FROM rdata.BarKodai WHERE BarCode = 'KOP-%1'").arg(prece)),
              QStringList{QString::number(prece)});
    EXPECT_EQ(UvsRindas(*uvs, QStringLiteral("SELECT Dep, SupCode, Coef, SupType FROM rdata.CompPLU WHERE MainCode = %1")
                                  .arg(prece)),
              QStringList{QStringLiteral("1|-2|1|1")});
    const int klienti = db::scalar<int>(
        c(), QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE PIRCEJS = 'T' AND IDKODS <> ''"));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM invoices.Klientai"), klienti);
    const QStringList visas = UvsRindas(*uvs, "SELECT * FROM rdata.Prekes ORDER BY PrekesKodas");
    const int barkodi = skaits("SELECT COUNT(*) FROM rdata.BarKodai");

    // the second run updates: nothing doubles
    w.press(QStringLiteral("btPosMK95_96"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(UvsRindas(*uvs, "SELECT * FROM rdata.Prekes ORDER BY PrekesKodas"), visas);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM rdata.BarKodai"), barkodi);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM rdata.Grupes"), kodi);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM invoices.Klientai"), klienti);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM rdata.CompPLU"), 1);

    // a department folder that would add keys to the connection is refused before connecting
    exec(QStringLiteral("UPDATE N_DEPART SET KASE_DIR = 'MANS_UVS;UID=sa' WHERE ISN = %1").arg(nodala));
    w.press(QStringLiteral("btPosMK95_96"));
    ASSERT_EQ(klerks.shown().size(), 1);
    EXPECT_TRUE(klerks.shown()[0].contains(QStringLiteral("nav derīgs datu avota nosaukums")));
    UvsSavienojums() = ieprieks;
}

TEST(UvsVienibas, NameAndPrecisionFlag) {
    struct G {
        const char *vieniba, *svari, *gabala, *nosaukums;
        int pazime;
    };
    const G gadijumi[] = {{"kg", "T", "F", "/kg", 3}, {"KG", "F", "F", "/kg", 0}, {"l", "F", "F", "l", 2},
                          {"L", "T", "F", "L", 2},    {"kg", "T", "T", "gab.", 0}, {"pāris", "F", "F", "pāris", 0}};
    for (const G& g : gadijumi)
        EXPECT_EQ(UvsVieniba(QString::fromUtf8(g.vieniba), g.svari, g.gabala),
                  std::make_pair(QString::fromUtf8(g.nosaukums), g.pazime))
            << g.vieniba << g.svari << g.gabala;
    EXPECT_TRUE(UvsPrefikssDerigs(QStringLiteral("[rdata].[dbo].")));
    EXPECT_FALSE(UvsPrefikssDerigs(QStringLiteral("rdata; DROP TABLE x;--")));
}
