// The clerk's walk of the supplier feeds window on the demonstration firm: opened from the goods
// window's menu, its settings kept, the save refused without its choices and run on a feed list,
// and its writes greyed for a user without the rights to add goods and receiving waybills.
#include "common/output/Excelexport.h"
#include "exchange/feeds/LatakkoImportsForm.h"
#include "platform/core/Clock.h"
#include "platform/ui/Grid.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>

namespace {

class LatakkoImportsCels : public KlerkaDiena {
protected:
    TLatakkoImports* Atvert() {
        QWidget* preces = KlerkaDiena::Atvert(
            {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
        EXPECT_NE(preces, nullptr);
        if (!preces) return nullptr;
        QAction* a = testlib::WindowDriver::menuItem(
            preces->findChild<QMenuBar*>(),
            {QStringLiteral("Datu imports/eksports"), QStringLiteral("Imports no Latakko, RiepuZona")});
        EXPECT_TRUE(a && a->isEnabled());
        if (!a) return nullptr;
        a->trigger();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = dynamic_cast<TLatakkoImports*>(w); l && l->isVisible()) {
                testlib::showAndSettle(l);
                return l;
            }
        return nullptr;
    }
    int skaits(const QString& sql) {
        db::Query q(c(), sql);
        q.open();
        return q.field(0).asInt();
    }
    QStringList procesaRindas(TLatakkoImports* w) {
        QStringList r;
        for (int i = 0; i < w->lstProcess->count(); ++i)
            r << w->lstProcess->item(i)->text().mid(15);
        return r;
    }
};

TEST_F(LatakkoImportsCels, SettingsChecksAndTheSave) {
    TLatakkoImports* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window l = klerks.on(w);
    // nothing chosen: the save says which choice is missing and writes nothing
    l.press(QStringLiteral("Saglabāt preču sarakstā"));
    EXPECT_EQ(klerks.shown(), QStringList{QStringLiteral("Nav izvēlēta Latakko atlikumu pavadzīme !!!")});
    // three receiving waybills of the demo firm as the balances waybills
    QStringList pz;
    for (int i = 1; i <= 3; ++i)
        pz << w->cmbLatakkoAtlikumuPZ->itemText(i);
    w->pgLapas->setCurrentIndex(1);
    l.select(QStringLiteral("cmbLatakkoAtlikumuPZ"), pz[0]);
    l.select(QStringLiteral("cmbRiepuZonaAtlikumuPZ"), pz[1]);
    l.select(QStringLiteral("cmbEgzotikaAtlikumuPZ"), pz[2]);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    w->pgLapas->setCurrentIndex(0);
    l.press(QStringLiteral("Saglabāt preču sarakstā"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav datu, ko importēt !!!"));
    // a feed list of one Latakko article is saved into the goods and the first waybill
    const int latakko = w->cmbLatakkoAtlikumuPZ->currentData().toInt();
    const int klients = skaits(QStringLiteral("SELECT ISKLIENT FROM O_PAVADZ WHERE ISN = %1").arg(latakko));
    PiegadesIeraksts r;
    r.ARTIKULS = QStringLiteral("TS2055516Nokia-L1");
    r.ARTIKULS5 = QStringLiteral("990011");
    r.GNOS = QStringLiteral("205/55R16 Nokian Hakka 91V");
    r.PrecuGrupa = QStringLiteral("205/55R16");
    r.BrandName = QStringLiteral("Nokian");
    r.Sezona = QStringLiteral("S");
    r.NetPrice = 50;
    r.PARDCENA1 = 76;
    r.Atlikums = 8;
    r.ISPRKLIENT = klients;
    PievienotIerakstu(w->cdsSaraksts, r);
    l.press(QStringLiteral("Saglabāt preču sarakstā"));
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE "
                              "WHERE O_PRECE.ISPAVADZ = %1 AND N_KLPREC.ARTIKULS5 = '990011' AND "
                              "O_PRECE.DAUDZUMS = 8")
                   .arg(latakko)),
        1);
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = %1").arg(latakko)), 1);
    EXPECT_EQ(procesaRindas(w).last(), QStringLiteral("Preču saglabāšana ir pabeigta"));
    // the sizes list turned over by "Reverss"
    for (const char* t : {"LA-205/55R16", "LA-195/65R15", "RZ-205/55R16"}) {
        auto* it = new QListWidgetItem(QString::fromLatin1(t), w->chklIzmeri);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(it->text() == QLatin1String("LA-205/55R16") ? Qt::Checked : Qt::Unchecked);
    }
    l.press(QStringLiteral("Reverss"));
    EXPECT_EQ(w->chklIzmeri->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->chklIzmeri->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(w->chklIzmeri->item(2)->checkState(), Qt::Checked);
    // the choices and the markup outlive the window
    w->pgLapas->setCurrentIndex(1);
    l.type(QStringLiteral("edLatakkoPiecenojums"), QStringLiteral("12"));
    l.tick(QStringLiteral("chkAtlikumaFiltrs"), true);
    w->SaglabatIestatijumus();
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(reg::root() + QStringLiteral("\\LatakkoImports"), false));
    EXPECT_EQ(k.readString(QStringLiteral("Piecenojums")), QStringLiteral("12"));
    EXPECT_TRUE(k.readBool(QStringLiteral("AtlikumaFiltrs")));
    EXPECT_TRUE(k.valueExists(QStringLiteral("LastReceive")));
}

// Without the rights to add goods and receiving waybills every write is grey.
TEST_F(LatakkoImportsCels, WritesGreyWithoutTheRights) {
    Galvenais(QStringLiteral("SKATITAJS"), QStringLiteral("00_TFFF11_TFFF"));
    TLatakkoImports* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{"Imports no Latakko API", "No RiepuZona XML", "No Egzotika XML",
                           "No Tarvik statusus", "Saglabāt preču sarakstā"}));
}

// A registry group with an unreadable value keeps that group's defaults; the others are read.
TEST_F(LatakkoImportsCels, UnreadableRegistryValueKeepsItsGroup) {
    {
        reg::RegKey k;
        k.openKey(reg::root() + QStringLiteral("\\LatakkoImports"), true);
        k.writeString(QStringLiteral("rdPiecenojumaVeids"), QStringLiteral("nav skaitlis"));
        k.writeString(QStringLiteral("Piecenojums"), QStringLiteral("9"));
        k.writeInteger(QStringLiteral("rdRiepuZonaPiecenojumaVeids"), 1);
        k.writeString(QStringLiteral("RiepuZonaPiecenojums"), QStringLiteral("7"));
        k.writeString(QStringLiteral("SavedGrupas"), QStringLiteral("|LA-1 Summer|"));
    }
    TLatakkoImports* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edLatakkoPiecenojums->text(), QStringLiteral("15"));
    EXPECT_EQ(w->edRiepuZonaPiecenojums->text(), QStringLiteral("7"));
    EXPECT_EQ(w->rdRiepuZonaPiecenojumaVeids->itemIndex(), 1);
    EXPECT_EQ(w->SavedGrupas, QStringLiteral("|LA-1 Summer|"));
}

} // namespace

namespace {

// The day's files the imports find in the report folder: a cut RiepuZona feed and a 2 GB Egzotika file
// (sparse: it takes no disk) are each refused with a box naming the file, within seconds and without
// reading the big one; the feed list stays empty and the files stay where they are.
TEST_F(LatakkoImportsCels, HostileDaysFilesAreRefused) {
    DokumentuIzvade::AtskaisuKatalogs = tmp.file(QStringLiteral("atskaites"));
    QDir().mkpath(DokumentuIzvade::AtskaisuKatalogs);
    const QString diena = core::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QString rz =
        DokumentuIzvade::AtskaisuKatalogs + QStringLiteral("/RiepuZona_") + diena + QStringLiteral(".xml");
    const QString eg =
        DokumentuIzvade::AtskaisuKatalogs + QStringLiteral("/Egzotika_") + diena + QStringLiteral(".xml");
    {
        QFile f(rz);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "<?xml "
            "version=\"1.0\"?>\n<items>\n<item><code>RZ1</code><platums>205</platums><augstums>55</augstums>"
            "<diametrs>16</diametrs><stock_amount>4</stock_amount><discount>10</discount></"
            "item>\n<item><code>RZ2");
        QFile g(eg);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        ASSERT_TRUE(g.resize(qint64(2) << 30));
    }
    TLatakkoImports* w = Atvert();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    QStringList pz;
    for (int i = 1; i <= 3; ++i)
        pz << w->cmbLatakkoAtlikumuPZ->itemText(i);
    w->pgLapas->setCurrentIndex(1);
    l.select(QStringLiteral("cmbRiepuZonaAtlikumuPZ"), pz[1]);
    l.select(QStringLiteral("cmbEgzotikaAtlikumuPZ"), pz[2]);
    l.type(QStringLiteral("edRiepuZonaUserName"), QStringLiteral("veikals@piemers.lv"));
    l.type(QStringLiteral("edRiepuZonaParole"), QStringLiteral("parole"));
    l.type(QStringLiteral("edEgzotikaHTTP"), QStringLiteral("https://127.0.0.1:1/offers.xml"));
    w->pgLapas->setCurrentIndex(0);
    QElapsedTimer t;
    t.start();
    l.press(QStringLiteral("No RiepuZona XML"));
    l.press(QStringLiteral("No Egzotika XML"));
    EXPECT_LT(t.elapsed(), 5000);
    const QStringList kastes = klerks.shown();
    ASSERT_EQ(kastes.size(), 2) << kastes.join(u'\n').toStdString();
    EXPECT_TRUE(
        kastes[0].startsWith(QStringLiteral("Failā RiepuZona_") + diena + QStringLiteral(".xml 4. rindā:")))
        << kastes[0].toStdString();
    EXPECT_TRUE(kastes[1].contains(QStringLiteral("Egzotika_") + diena + QStringLiteral(".xml")))
        << kastes[1].toStdString();
    EXPECT_TRUE(w->cdsSaraksts.isEmpty());
    EXPECT_TRUE(QFile::exists(rz));
    EXPECT_TRUE(QFile::exists(eg));
}

} // namespace
