/*
 * Tests the tick lists through which a client card chooses its allowed agents, users and
 * returnable goods groups, and a structural unit its groups. A card button opens the list as a
 * modal dialog; a queued answer notes what was shown, sets the ticks and closes it. The choice is
 * then read from the edited record's field as a delimited string. Agents and groups are stored by
 * key and users by name, and the close button alone writes the choice back.
 */
#include "Klasifikatori/klienti/AtlasePieKlientaForm.h"
#include "Klasifikatori/klienti/KlientaEditForm.h"
#include "Klasifikatori/klienti/KlientiDati.h"
#include "platform/ui/Modal.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class AtlasePieKlienta : public KlientuVide {
protected:
    void paraditKarti(int isn) {
        karte = CreateN_klientEdit(nullptr, d);
        karte->KlientaISN = isn;
        karte->show();
    }
    // Runs the card's button; the dialog shows, the named items get their ticks, then "Aizvērt"
    // (or the window's own close when aizvert is false). Returns the items shown.
    QStringList atlasit(const char* poga, const QStringList& atzimet, bool aizvert = true) {
        return atlasitPec(
            poga, [atzimet](int, const QString& t) { return atzimet.contains(t); }, aizvert);
    }
    QStringList atlasitPec(const char* poga, std::function<bool(int, const QString&)> atzimet,
                           bool aizvert = true) {
        QStringList redzami;
        // The answer must be queued before the click, as the dialog opens and finishes inside it.
        // That is also why redzami can be captured by reference.
        modals.answers.push_back([&, atzimet, aizvert](QDialog& dlg) {
            dlg.show();
            auto* l = dlg.findChild<QListWidget*>("lbSaraksts");
            for (int i = 0; i < l->count(); ++i) {
                // Group items read as name, padding, a bar and the key, so the part before the
                // bar, trimmed, is the name to match.
                const QString t = l->item(i)->text().section('|', 0, 0).trimmed();
                // The tick is noted as a trailing star before the next statement changes it, so
                // the result shows the state in which the dialog opened.
                redzami << l->item(i)->text().trimmed() +
                               (l->item(i)->checkState() == Qt::Checked ? "*" : "");
                // Sets both states, so an item that was ticked and is not asked for loses its
                // tick.
                l->item(i)->setCheckState(atzimet(i, t) ? Qt::Checked : Qt::Unchecked);
            }
            if (aizvert) dlg.findChild<QPushButton*>("btClose")->click();
            return dlg.result();
        });
        karte->findChild<QPushButton*>(QLatin1String(poga))->click();
        return redzami;
    }
    // Reads the record being edited on the card, so a choice is visible here before the card is
    // saved.
    QString lauks(const char* k) {
        return n_klientDati->EditN_KLIENT.field(QString::fromLatin1(k)).asString();
    }

    Tn_klientEdit* karte = nullptr;
    ui::ScriptedModal modals;
};

TEST_F(AtlasePieKlienta, AgentiPecAtslegasNevisVarda) {
    // Two agents share a name, so only the key can tell them apart. Key 37 contains both other
    // keys as digits, which would expose a search by substring.
    for (const auto& [isn, gnos] : {std::pair{3, "Jānis"}, std::pair{7, "Jānis"}, std::pair{37, "Anna"}})
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (:I, :G)", {{"I", isn}, {"G", gnos}});
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, ATLAUTIEAGENTI) VALUES ('K', 'T', '3,x,')");
    commit();
    // An entry counts only when a comma closes it: in "3,7,37" the final 37 has none and is left
    // out.
    EXPECT_EQ(KomatuSarakstaIeraksti("3,7,37"), QStringList({"3", "7"}));
    auto v = AgentuAtlase(c(), "3,7,");
    QStringList atz;
    for (const auto& a : v)
        if (a.atzimets) atz << QString::number(a.atslega);
    atz.sort();
    EXPECT_EQ(atz, QStringList({"3", "7"}));

    paraditKarti(k);
    // the stored 3 is ticked; ticking only the other namesake stores that one's key
    int citsJanis = -1;
    // A first run just to look: it unticks everything but skips the close button, so the stored 3
    // survives for the next run.
    const QStringList redzami = atlasitPec(
        "btIespAgenti", [](int, const QString&) { return false; }, false);
    // The three agents inserted above and one further item.
    ASSERT_EQ(redzami.size(), 4) << redzami.join(';').toStdString();
    for (int i = 0; i < redzami.size(); ++i)
        if (redzami[i] == "Jānis") citsJanis = i; // the unticked namesake, key 7
    ASSERT_GE(citsJanis, 0) << redzami.join(';').toStdString();
    EXPECT_EQ(redzami.count("Jānis*"), 1);
    // Picks by position, as the name is ambiguous; this relies on the list having the same order
    // in both runs.
    atlasitPec("btIespAgenti", [&](int i, const QString&) { return i == citsJanis; });
    const QString saglabats = lauks("ATLAUTIEAGENTI");
    EXPECT_EQ(saglabats, "7,");
    // the window's own close leaves the column as it was
    atlasit("btIespAgenti", {}, false);
    EXPECT_EQ(lauks("ATLAUTIEAGENTI"), saglabats);
    atlasit("btIespAgenti", {});
    EXPECT_EQ(lauks("ATLAUTIEAGENTI"), "");
}

TEST_F(AtlasePieKlienta, LietotajiPecParaditaVarda) {
    for (const char* v : {"PETERIS", "ANNA", "ZANE"})
        testlib::lietotajaRinda(c(), QString::fromLatin1(v));
    const int k =
        ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS, ATLAUTIELIETOTAJI) VALUES ('K', 'T', 'ANNA,VECAIS,')");
    commit();
    paraditKarti(k);
    // VECAIS is in the column but is no existing user: it isn't offered, and the next save drops
    // it.
    const QStringList redzami = atlasit("btIespLietotaji", {"ANNA", "ZANE"});
    EXPECT_TRUE(redzami.contains("ANNA*"));
    EXPECT_TRUE(redzami.contains("ZANE"));
    EXPECT_FALSE(redzami.join(',').contains("VECAIS"));
    EXPECT_EQ(lauks("ATLAUTIELIETOTAJI"), "ANNA,ZANE,");
    // The second button works on a column of its own and must leave the allowed users untouched.
    atlasit("btLietotElPas", {"PETERIS"});
    EXPECT_EQ(lauks("LIETOT_EL_PAS"), "PETERIS,");
    EXPECT_EQ(lauks("ATLAUTIELIETOTAJI"), "ANNA,ZANE,");
}

TEST_F(AtlasePieKlienta, KlientaPrecuGrupasNoTaPavadzimem) {
    const int k =
        ievietot("INSERT INTO N_KLIENT (GNOS, PIEGADAT, ATGR_PRGRUPAS, ATGR_BLOK) VALUES ('K', 'T', "
                 "'|999|', 'T')");
    const int tuksais = ievietot(
        "INSERT INTO N_KLIENT (GNOS, PIEGADAT, ATGR_PRGRUPAS, ATGR_BLOK) VALUES ('T', 'T', '|5|', 'T')");
    const int g = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni')");
    const int p = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES ('Ūdens', :G)", {{"G", g}});
    const int h = sanemt(p, nodala(), 1, QDate(2024, 1, 1));
    // Ties the receipt to the client. The group Dzērieni reaches the client's list through the
    // goods on this waybill, as nothing else links the two.
    izpildit("UPDATE O_PAVADZ SET ISKLIENT=:K WHERE ISN=:H", {{"K", k}, {"H", h}});
    commit();
    paraditKarti(k);
    EXPECT_TRUE(karte->findChild<QPushButton*>("btVarAtgriezt")->isEnabled());
    // the stored group 999 is not among the client's groups and is dropped
    EXPECT_EQ(atlasit("btVarAtgriezt", {"Dzērieni"}),
              QStringList({"Dzērieni" + QString(100, ' ') + "|" + QString::number(g)}));
    EXPECT_EQ(lauks("ATGR_PRGRUPAS"), "|" + QString::number(g) + "|");
    // The button follows the check box at once, without a save.
    karte->findChild<QCheckBox*>("chkATGR_BLOK")->setChecked(false);
    EXPECT_FALSE(karte->findChild<QPushButton*>("btVarAtgriezt")->isEnabled());

    delete karte;
    paraditKarti(tuksais);
    // no receiving waybills: an empty list, and "Aizvērt" empties the column
    EXPECT_EQ(atlasit("btVarAtgriezt", {}), QStringList());
    EXPECT_EQ(lauks("ATGR_PRGRUPAS"), "");
}

TEST_F(AtlasePieKlienta, StrukturvienibasTresaIzvele) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('K', 'T')");
    const int g1 = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('A grupa')");
    const int g2 = ievietot("INSERT INTO N_PRGRUP (GNOS) VALUES ('B grupa')");
    // GRUPA1 is filled as well, so that a write to the wrong one of the numbered columns would
    // show.
    const int s =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, GRUPA1, GRUPA3) VALUES (:K, 'F', '1,', :G)",
                 {{"K", k}, {"G", QString::number(g1) + ","}});
    commit();
    db::DataSet rinda(c());
    rinda.setSelectSql("SELECT ISN, GRUPA1, GRUPA3 FROM N_KL_STRV WHERE ISN=:I");
    rinda.setParam("I", s);
    rinda.open();
    TPrecuGrupuAtlasePieStrukturv dlg(nullptr);
    // The dialog works directly on this open record, which must outlive it. The record and the
    // column number are set before show(), as the ticks are read from them; 3 selects GRUPA3.
    dlg.Strukturvieniba = &rinda;
    dlg.GrupasNr = 3;
    dlg.show();
    int tickets = 0;
    for (int i = 0; i < dlg.lbSaraksts->count(); ++i) {
        QListWidgetItem* it = dlg.lbSaraksts->item(i);
        // The bar is part of the comparison, so key 2 does not match an item that ends in 12.
        if (it->text().endsWith("|" + QString::number(g1))) {
            EXPECT_EQ(it->checkState(), Qt::Checked);
            ++tickets;
        } else if (it->checkState() == Qt::Checked) {
            // Counts a tick on any other group, so a total of 1 proves that g1 alone was ticked at
            // opening. The tick for g2 is set further down, after its state was read.
            ++tickets;
        }
        if (it->text().endsWith("|" + QString::number(g2))) it->setCheckState(Qt::Checked);
    }
    EXPECT_EQ(tickets, 1);
    dlg.btCloseClick();
    // Both keys are written, each closed by a comma, with g1 first.
    EXPECT_EQ(rinda.field(u"GRUPA3").asString(), QString("%1,%2,").arg(g1).arg(g2));
    EXPECT_EQ(rinda.field(u"GRUPA1").asString(), "1,");
}

} // namespace
