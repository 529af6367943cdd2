#include "common/atlase/IzvelesSaraksti.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/helpers/Kodesana.h"
#include "dialogs/AgentuAtlaseForm.h"
#include "dialogs/LietotajuAtlaseForm.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "dialogs/PrecuGrupuAtlaseForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/ZovadeDb.h"
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

class IzvelesLogiTest : public ::testing::Test {
protected:
    void SetUp() override {
        db::SaveScope save(db.conn());
        for (const char* s : {
                 "DELETE FROM N_DEPART",
                 "DELETE FROM N_AGENTS",
                 "DELETE FROM O_USERS",
                 "INSERT INTO N_DEPART (ISN, GNOS) VALUES (3, 'Birojs')",
                 "INSERT INTO N_DEPART (ISN, GNOS) VALUES (7, 'Centrs')",
                 "INSERT INTO N_DEPART (ISN, GNOS, FLAG_3D) VALUES (8, 'Plaukts', 'T')",
                 "INSERT INTO N_DEPART (ISN, GNOS, FLAG_3D) VALUES (12, 'Veikals', 'F')",
                 "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (1, 'Nav aģenta')",
                 "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (5, 'Anna')",
                 "INSERT INTO N_AGENTS (ISN, GNOS) VALUES (12, 'Juris')",
             }) {
            db::Query q(db.conn(), QString::fromUtf8(s));
            q.exec();
        }
        for (const auto& [vards, saraksts] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"ANNA", "|12||2||5|"}, {"JANIS", "|12|"}, {"PETERIS", "|12|"}, {"ZANE", ""}})
            testlib::lietotajaRinda(db.conn(), QString::fromLatin1(vards), {{"PRGRUPAS", saraksts}});
        save.commit();
    }
    static QStringList atzimetie(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
        return r;
    }
    static QListWidgetItem* rinda(QListWidget* l, const QString& teksts) {
        return l->findItems(teksts, Qt::MatchExactly).value(0);
    }
    QString prGrupas(const char* vards) {
        return db::scalar<QString>(db.conn(), QStringLiteral("SELECT PRGRUPAS FROM O_USERS WHERE GNOS = :G"),
                                   {{"G", KodetTekstu(QString::fromLatin1(vards))}});
    }
    testlib::ZovadeDb db;
    QWidget ipasnieks;
    ui::ScriptedModal modal;
};

TEST_F(IzvelesLogiTest, NodaluAtlase) {
    TNodaluAtlase* n = RaditNodaluAtlase(&ipasnieks, db.conn(), db.dati.LietotajaDati());
    EXPECT_EQ(RaditNodaluAtlase(&ipasnieks, db.conn(), db.dati.LietotajaDati()), n);
    // keys out of the listing order are ticked too
    n->NodaluSaraksts = QStringLiteral("7,3,");
    modal.answers.push_back([this](QDialog& d) {
        auto& f = static_cast<TNodaluAtlase&>(d);
        EXPECT_EQ(atzimetie(f.chkAtlasNodalas), (QStringList{"Birojs", "Centrs"}));
        EXPECT_EQ(f.chkAtlasNodalas->count(), 3); // no 3D place
        rinda(f.chkAtlasNodalas, QStringLiteral("Birojs"))->setCheckState(Qt::Unchecked);
        rinda(f.chkAtlasNodalas, QStringLiteral("Veikals"))->setCheckState(Qt::Checked);
        // renamed in another window meanwhile: the item's key still counts
        db::Query q(db.conn(), QStringLiteral("UPDATE N_DEPART SET GNOS = 'Centrs 2' WHERE ISN = 7"));
        q.exec();
        f.btClose->click();
        return f.result();
    });
    n->Izvele();
    EXPECT_EQ(n->NodaluSaraksts, QStringLiteral("7,12,"));
    EXPECT_EQ(n->NodaluNosaukumi, QStringLiteral("Centrs,Veikals,"));

    // a user limited to departments 3 and 12 sees only them, unless he may pick from all; the one
    // instance takes the user anew at every accessor call
    db.dati.LietotajaNodalas = QStringLiteral("3,12");
    RaditNodaluAtlase(&ipasnieks, db.conn(), db.dati.LietotajaDati())->IeladetSarakstu();
    EXPECT_EQ(n->chkAtlasNodalas->count(), 2);
    db.dati.PECKLASIF_VISAS_NOD = true;
    RaditNodaluAtlase(&ipasnieks, db.conn(), db.dati.LietotajaDati())->IeladetSarakstu();
    EXPECT_EQ(n->chkAtlasNodalas->count(), 3);
}

TEST_F(IzvelesLogiTest, AgentuAtlase) {
    TAgentuAtlase* a = RaditAgentuAtlase(&ipasnieks, db.conn());
    struct {
        const char* atzimet;
        bool saglabat;
        const char* rezultats;
    } gadijumi[] = {{"", true, ""}, {"Anna", true, "5"}, {"Anna,Juris", true, "5,12"}, {"Anna", false, ""}};
    for (const auto& g : gadijumi) {
        a->AgentuSaraksts.clear();
        modal.answers.push_back([&g](QDialog& d) {
            auto& f = static_cast<TAgentuAtlase&>(d);
            EXPECT_EQ(f.chkAtlasaAgenti->count(), 2); // not the agent of key 1
            for (const QString& v : QString::fromUtf8(g.atzimet).split(QLatin1Char(','), Qt::SkipEmptyParts))
                rinda(f.chkAtlasaAgenti, v)->setCheckState(Qt::Checked);
            (g.saglabat ? f.btSave : f.btClose)->click();
            return f.result();
        });
        a->Izvele();
        EXPECT_EQ(a->AgentuSaraksts, QString::fromUtf8(g.rezultats)) << g.atzimet;
    }
    a->AgentuSaraksts = QStringLiteral("12");
    a->IeladetSarakstu();
    EXPECT_EQ(atzimetie(a->chkAtlasaAgenti), QStringList{"Juris"});
    EXPECT_TRUE(a->AgentuSaraksts.isEmpty());
}

TEST_F(IzvelesLogiTest, LietotajuAtlase) {
    TLietotajuAtlase* l = GetLietotajuAtlase(&ipasnieks, db.conn());
    l->IsPrGrupa = 2;
    l->LietotajaDati.LietotajaVards = QStringLiteral("ADMIN");
    modal.answers.push_back([](QDialog& d) {
        auto& f = static_cast<TLietotajuAtlase&>(d);
        // "|12|" does not hold 2
        EXPECT_EQ(atzimetie(f.chkAtlasUsers), QStringList{"ANNA"});
        rinda(f.chkAtlasUsers, QStringLiteral("ANNA"))->setCheckState(Qt::Unchecked);
        rinda(f.chkAtlasUsers, QStringLiteral("JANIS"))->setCheckState(Qt::Checked);
        f.btSave->click();
        return f.result();
    });
    l->Izvele();
    EXPECT_EQ(prGrupas("ANNA"), QStringLiteral("|12||5|"));
    EXPECT_EQ(prGrupas("JANIS"), QStringLiteral("|12||2|"));
    EXPECT_EQ(prGrupas("PETERIS"), QStringLiteral("|12|"));
    // only changed users are written
    const qint64 janis =
        db::scalar<qint64>(db.conn(), QStringLiteral("SELECT ISN FROM O_USERS WHERE GNOS = :G"),
                           {{"G", KodetTekstu(QStringLiteral("JANIS"))}});
    EXPECT_EQ(
        SaglabatGrupasLietotajus(db.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, 2, {janis}),
        0);
    EXPECT_EQ(
        SaglabatGrupasLietotajus(db.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, 2, {}), 1);
    EXPECT_EQ(prGrupas("JANIS"), QStringLiteral("|12|"));
}

TEST_F(IzvelesLogiTest, LietotajuAtlaseRefusedRowUndoesOnlyItsOwnRows) {
    const auto atslega = [this](const char* vards) {
        return db::scalar<qint64>(db.conn(), QStringLiteral("SELECT ISN FROM O_USERS WHERE GNOS = :G"),
                                  {{"G", KodetTekstu(QString::fromLatin1(vards))}});
    };
    db.conn().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_LIETOTAJS 'lietotājs atteikts'"));
    db.conn().shared().commit();
    db.conn().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_LIETOTAJS FOR O_USERS BEFORE UPDATE AS BEGIN "
                       "IF (OLD.ISN = %1 AND NEW.PRGRUPAS <> OLD.PRGRUPAS) THEN "
                       "EXCEPTION ZV_LIETOTAJS; END")
            .arg(atslega("PETERIS")));
    db.conn().shared().commit();
    // earlier work of the window, not saved yet
    {
        db::Query q(db.conn(), QStringLiteral("UPDATE O_USERS SET PRGRUPAS = '|9|' WHERE ISN = :I"));
        q.setParam(u"I", atslega("ZANE"));
        q.exec();
    }
    // ANNA loses 2 and JANIS gets it, whichever order they are written in, PETERIS is refused
    EXPECT_THROW(SaglabatGrupasLietotajus(db.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, 2,
                                          {atslega("JANIS"), atslega("PETERIS")}),
                 core::Error);
    EXPECT_EQ(prGrupas("ANNA"), QStringLiteral("|12||2||5|"));
    EXPECT_EQ(prGrupas("JANIS"), QStringLiteral("|12|"));
    EXPECT_EQ(prGrupas("PETERIS"), QStringLiteral("|12|"));
    EXPECT_EQ(prGrupas("ZANE"), QStringLiteral("|9|"));
}

TEST_F(IzvelesLogiTest, RefusedCertificateUndoesOnlyTheCertificatesAddedBefore) {
    db.conn().executeImmediate(QStringLiteral("CREATE GENERATOR ZV_SERTIF_RAKSTI"));
    db.conn().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_SERTIF 'sertifikāts atteikts'"));
    db.conn().shared().commit();
    // the third insert into N_SERTIF is refused
    db.conn().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_SERTIF FOR N_SERTIF BEFORE INSERT AS BEGIN "
                       "IF (GEN_ID(ZV_SERTIF_RAKSTI, 1) = 3) THEN EXCEPTION ZV_SERTIF; END"));
    db.conn().shared().commit();
    const int bija = db::scalar<int>(db.conn(), QStringLiteral("SELECT COUNT(*) FROM N_SERTIF"));
    // earlier work of the window, not saved yet
    {
        db::Query q(db.conn(), QStringLiteral("UPDATE O_USERS SET PRGRUPAS = '|9|' WHERE GNOS = :G"));
        q.setParam(u"G", KodetTekstu(QStringLiteral("ZANE")));
        q.exec();
    }
    EXPECT_THROW(SertifikatuAtslegas(db.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")},
                                     RakstitajaVeids::Sertifikati, Darbiba::Jauns,
                                     {QStringLiteral("S-1"), QStringLiteral("S-2"), QStringLiteral("S-3")}),
                 core::Error);
    EXPECT_EQ(db::scalar<int>(db.conn(), QStringLiteral("SELECT COUNT(*) FROM N_SERTIF")), bija);
    EXPECT_EQ(prGrupas("ZANE"), QStringLiteral("|9|"));
}

TEST_F(IzvelesLogiTest, PrecuGrupuAtlase) {
    {
        db::SaveScope save(db.conn());
        // the default goods row holds group 1: a group in use cannot be deleted
        for (const char* s : {"DELETE FROM N_KLPREC", "DELETE FROM N_PRGRUP",
                              "INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (2, 'Maize')",
                              "INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (12, 'Piens')",
                              "INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (40, 'Gaļa|vistas')"}) {
            db::Query q(db.conn(), QString::fromUtf8(s));
            q.exec();
        }
        save.commit();
    }
    TPrecuGrupuAtlase* g = GetPrecuGrupuAtlase(&ipasnieks, db.conn());
    // 2 is not found inside 12; the key of a group no longer there is dropped
    g->GrupuAtslegas = QStringLiteral("|12||99|");
    modal.answers.push_back([](QDialog& d) {
        auto& f = static_cast<TPrecuGrupuAtlase&>(d);
        EXPECT_EQ(atzimetie(f.chkAtlasPrGrupas), QStringList{"Piens"});
        rinda(f.chkAtlasPrGrupas, QStringLiteral("Gaļa|vistas"))->setCheckState(Qt::Checked);
        f.BitBtn1->click();
        return f.result();
    });
    g->Izvele();
    EXPECT_EQ(g->GrupuAtslegas, QStringLiteral("|40||12|"));
}

TEST_F(IzvelesLogiTest, PzAtlase) {
    const QDate d = QDate::currentDate();
    {
        db::SaveScope save(db.conn());
        db::Query k(db.conn(), QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (900, 'Pircējs')"));
        k.exec();
        for (const char* s : {"INSERT INTO N_KLPREC (ISN, GNOS, NEWIEPCENA) VALUES (901, 'Prece A', 1.5)",
                              "INSERT INTO N_KLPREC (ISN, GNOS, NEWIEPCENA) VALUES (902, 'Prece B', 2)"}) {
            db::Query q(db.conn(), QString::fromUtf8(s));
            q.exec();
        }
        qint64 pz[3];
        for (int i = 0; i < 3; ++i)
            pz[i] = db::insertReturning(
                db.conn(),
                QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, ISKLIENT, DATUMS, NR_PAVADZ) "
                               "VALUES (3, 900, :D, :N)"),
                {{"D", QDateTime(i == 2 ? d.addMonths(-3) : d, QTime(0, 0))},
                 {"N", QStringLiteral("N%1").arg(i)}});
        for (const auto& [i, prece, daudz] : {std::tuple{0, 901, 2.0}, {1, 901, 3.0}, {1, 902, 1.0}}) {
            db::Query q(
                db.conn(),
                QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS) VALUES (:P, :R, :D)"));
            q.setParam(u"P", pz[i]);
            q.setParam(u"R", prece);
            q.setParam(u"D", daudz);
            q.exec();
        }
        save.commit();
    }
    TPzAtlase* p = RaditPzAtlase(&ipasnieks, db.conn());
    p->cmbPavadzimes->setCurrentIndex(4);
    p->DatumsNo->setDate(d.addDays(-1));
    p->DatumsLidz->setDate(d);
    modal.answers.push_back([](QDialog& dlg) {
        auto& f = static_cast<TPzAtlase&>(dlg);
        f.qPavadzimes.fetchAll();
        EXPECT_EQ(f.qPavadzimes.count(), 2); // the document of three months ago is out of the period
        f.grdPavadzimes->markAll();
        f.BitBtn1->click();
        return f.result();
    });
    p->Izvele();
    EXPECT_FALSE(p->ApstiprinataIzvele);
    EXPECT_EQ(p->GalvasTabula, QStringLiteral("O_PAVOUT"));
    ASSERT_EQ(p->Atslegas.size(), 2u);
    const auto daudzumi = PzDaudzumi(db.conn(), p->Veids(), p->Atslegas);
    ASSERT_EQ(daudzumi.size(), 2u);
    EXPECT_EQ(daudzumi[0].isPrece, 901);
    EXPECT_DOUBLE_EQ(daudzumi[0].daudzums, 5);
    EXPECT_DOUBLE_EQ(daudzumi[0].newIepCena, 1.5);
    EXPECT_DOUBLE_EQ(PzKopDaudzums(db.conn(), 4, p->Atslegas).value_or(-1), 6);
    EXPECT_FALSE(PzKopDaudzums(db.conn(), 1, p->Atslegas).has_value()); // transfers: no total
    EXPECT_TRUE(PzDaudzumi(db.conn(), 4, {}).empty());
}
