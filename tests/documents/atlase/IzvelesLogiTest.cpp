/*
 * Runs the department, agent and user choice windows against a seeded database, with queued
 * handlers playing the user. A test sets the window's current choice, queues a handler and calls
 * Izvele; the handler inspects the list, ticks and clicks, and the test then checks the outcome.
 * Departments and agents come back as a string of keys, while the user window writes group
 * membership to O_USERS.
 */
#include "common/atlase/IzvelesSaraksti.h"
#include "common/helpers/Kodesana.h"
#include "documents/atlase/AgentuAtlaseForm.h"
#include "documents/atlase/LietotajuAtlaseForm.h"
#include "documents/atlase/NodaluAtlaseForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/ZovadeDb.h"
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

// The owner widget is declared after the database and so destroyed before it: windows it holds as
// children go while the database still exists.
class IzvelesLogiTest : public ::testing::Test {
protected:
    void SetUp() override {
        db::SaveScope save(db.conn());
        // Old rows go first because the tests check exact counts. FLAG_3D is left null for
        // departments 3 and 7, 'T' for 8 and 'F' for 12; null has to count as no 3D place for the
        // list to show three.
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
        int isn = 1;
        // PRGRUPAS holds each group key between its own pair of bars, so "|12||2||5|" means groups
        // 12, 2 and 5. ZANE covers a user in no group.
        for (const auto& [vards, saraksts] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"ANNA", "|12||2||5|"}, {"JANIS", "|12|"}, {"PETERIS", "|12|"}, {"ZANE", ""}}) {
            db::Query q(db.conn(),
                        QStringLiteral("INSERT INTO O_USERS (ISN, GNOS, PRGRUPAS) VALUES (:I, :G, :P)"));
            q.setParam(u"I", isn++);
            // Names are stored encoded, so every lookup by name has to encode its argument the
            // same way.
            q.setParam(u"G", KodetTekstu(QString::fromLatin1(vards)));
            q.setParam(u"P", QString::fromLatin1(saraksts));
            q.exec();
        }
        save.commit();
    }
    static QStringList atzimetie(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
        return r;
    }
    // Gives null when no item has exactly this text; callers dereference the result at once, so
    // ask only for texts that are in the list.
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
    TNodaluAtlase* n = RaditNodaluAtlase(&ipasnieks);
    // A second request with the same owner gives the window already made.
    EXPECT_EQ(RaditNodaluAtlase(&ipasnieks), n);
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
    // Birojs (3) was unticked, Centrs (7) left and Veikals (12) ticked, which gives 7 and 12, each
    // followed by a comma. The names are those the list showed, so the rename to 'Centrs 2' does
    // not appear.
    EXPECT_EQ(n->NodaluSaraksts, QStringLiteral("7,12,"));
    EXPECT_EQ(n->NodaluNosaukumi, QStringLiteral("Centrs,Veikals,"));

    // a user limited to departments 3 and 12 sees only them, unless he may pick from all
    db.dati.LietotajaNodalas = QStringLiteral("3,12");
    n->IeladetSarakstu();
    EXPECT_EQ(n->chkAtlasNodalas->count(), 2);
    // This right overrides the list "3,12": department 7 returns, while the 3D place 8 stays out.
    db.dati.PECKLASIF_VISAS_NOD = true;
    n->IeladetSarakstu();
    EXPECT_EQ(n->chkAtlasNodalas->count(), 3);
}

TEST_F(IzvelesLogiTest, AgentuAtlase) {
    TAgentuAtlase* a = RaditAgentuAtlase(&ipasnieks);
    // Each case gives the names to tick, whether to press save or close, and the keys expected.
    // The last one ticks Anna but closes, so nothing may be taken over.
    struct {
        const char* atzimet;
        bool saglabat;
        const char* rezultats;
    } gadijumi[] = {{"", true, ""}, {"Anna", true, "5"}, {"Anna,Juris", true, "5,12"}, {"Anna", false, ""}};
    for (const auto& g : gadijumi) {
        // Keys left from the previous case would be ticked again on loading and spoil the next
        // result.
        a->AgentuSaraksts.clear();
        // The handler holds `g` by reference, so it has to run within this pass of the loop, as it
        // does through Izvele below.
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
    // Loading turns the string into ticks and empties it, so a later load needs it set again.
    // Unlike the department string, this one has no comma at the end.
    a->AgentuSaraksts = QStringLiteral("12");
    a->IeladetSarakstu();
    EXPECT_EQ(atzimetie(a->chkAtlasaAgenti), QStringList{"Juris"});
    EXPECT_TRUE(a->AgentuSaraksts.isEmpty());
}

TEST_F(IzvelesLogiTest, LietotajuAtlase) {
    TLietotajuAtlase* l = GetLietotajuAtlase(&ipasnieks);
    l->IsPrGrupa = 2;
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
    // Leaving group 2 cuts only "|2|" out of "|12||2||5|"; joining appends it, so JANIS goes from
    // "|12|" to "|12||2|".
    EXPECT_EQ(prGrupas("ANNA"), QStringLiteral("|12||5|"));
    EXPECT_EQ(prGrupas("JANIS"), QStringLiteral("|12||2|"));
    EXPECT_EQ(prGrupas("PETERIS"), QStringLiteral("|12|"));
    // only changed users are written
    const qint64 janis =
        db::scalar<qint64>(db.conn(), QStringLiteral("SELECT ISN FROM O_USERS WHERE GNOS = :G"),
                           {{"G", KodetTekstu(QStringLiteral("JANIS"))}});
    // The set names everyone who should be in the group and the result counts users changed. JANIS
    // is by now the only member, so naming him changes nobody, and the empty set removes him.
    EXPECT_EQ(SaglabatGrupasLietotajus(db.conn(), 2, {janis}), 0);
    EXPECT_EQ(SaglabatGrupasLietotajus(db.conn(), 2, {}), 1);
    EXPECT_EQ(prGrupas("JANIS"), QStringLiteral("|12|"));
}
