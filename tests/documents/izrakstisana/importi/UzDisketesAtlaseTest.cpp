/*
 * Checks how marks made in the shared selection dialog become the SQL condition of the waybill
 * export. A scripted answer marks a department and a client, and TUzDisketes::Atlase turns them
 * into a condition for the document kind passed last, 1 for sales and 2 for transfers.
 */
#include "common/data/Atlase.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/izrakstisana/importi/UzDisketesForm.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The waybill export selects departments and clients through the shared dialog; transfers, which
// have no client column, take only the receiving department.
TEST(UzDisketesAtlase, NodalasUnKlientiNoKopigaDialoga) {
    testlib::ZovadeDb db;
    {
        // Committed before the dialog opens, so the added client is there when it loads its list.
        db::SaveScope save(db.conn());
        db::Query q(db.conn(), QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Otrs klients')"));
        q.exec();
        save.commit();
    }
    QWidget owner;
    ui::ScriptedModal modal;
    const auto atzimet = [](QDialog& d) {
        auto& a = static_cast<TAtlaseAtsk&>(d);
        EXPECT_TRUE(a.LapaRedzama(a.Nodalas));
        EXPECT_TRUE(a.LapaRedzama(a.Klienti));
        a.LapaParadita(a.Nodalas);
        a.LapaParadita(a.Klienti);
        a.treeNodalas->topLevelItem(0)->setSelected(true);
        a.grdKlienti->markRow(0);
        a.btClose->click();
        return a.result();
    };
    modal.answers.push_back(atzimet);
    const db::Condition pardosana = TUzDisketes::Atlase(&owner, db.conn(), db.dati.LietotajaDati(), 1);
    // Returns the dialog with its marks still set, which lets the expected keys be read from it
    // rather than written down here.
    TAtlaseAtsk* a = RaditAtlaseAtsk(&owner, db.conn(), db.dati.LietotajaDati());
    const qint64 nodala = a->treeNodalas->topLevelItem(0)->data(0, Qt::UserRole).toLongLong();
    const qint64 klients = a->grdKlienti->markedKeys().at(0);
    EXPECT_EQ(pardosana.text(), QStringLiteral("ISNODALA = %1 AND ISKLIENT = %2").arg(nodala).arg(klients));
    // the marks stay for the next opening
    modal.answers.push_back([](QDialog& d) {
        static_cast<TAtlaseAtsk&>(d).btClose->click();
        return d.result();
    });
    // The same marks give a different column for transfers, ISNODALAUZ, and the client mark is
    // left out.
    EXPECT_EQ(TUzDisketes::Atlase(&owner, db.conn(), db.dati.LietotajaDati(), 2).text(),
              QStringLiteral("ISNODALAUZ = %1").arg(nodala));
}
