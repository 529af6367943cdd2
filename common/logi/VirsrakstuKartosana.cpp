/*
 * Puts a confirmation in front of a register's title click, so that a costly sort starts only when
 * the user agrees. The check runs at each click and looks at the grid's current data set; a
 * declined question ends the click, otherwise the field goes on to the caller's handler.
 */
#include "common/logi/VirsrakstuKartosana.h"
#include "common/data/Valodas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace {

// A field no column shows is named by the field itself. simplified() folds the line breaks of a
// wrapped title into single spaces, so the question quotes it on one line.
QString KolonnasVirsraksts(const ui::Grid& g, const QString& lauks) {
    for (int i = 0; i < g.columnCount(); ++i)
        if (g.columnField(i) == lauks)
            return g.model()->headerData(i, Qt::Horizontal).toString().simplified();
    return lauks;
}

} // namespace

void IestatitVirsrakstuKartosanu(ui::Grid& g, const QSet<QString>& indeksaLauki,
                                 std::function<void(const QString& lauks)> klikss) {
    // kept on the grid, so that a check of the register's plans can read which titles claim an index
    g.setProperty("IndeksaKartibas", QStringList(indeksaLauki.cbegin(), indeksaLauki.cend()));
    // The set and the handler are kept inside the lambda because it outlives this call; the grid
    // is held by reference, as the lambda is stored on that same grid.
    g.titleClicked = [&g, indeksaLauki, klikss = std::move(klikss)](const QString& lauks) {
        db::DataSet* ds = g.dataSet();
        // The row test stands last, so the rows are asked about only for an unindexed field on an
        // open data set.
        if (!indeksaLauki.contains(lauks) && ds && ds->active() &&
            ds->holdsAtLeast(kDargasKartosanasRindas)) {
            const QString jautajums =
                TranslateLine(QStringLiteral("my_proc"), QStringLiteral("DargaKartosana"),
                              QStringLiteral("Sarakstā ir vairāk nekā %1 rindu. Lai sakārtotu pēc \"%2\", "
                                             "datu bāzei jāsakārto tās visas, pirms tā parāda pirmās, un tas "
                                             "var ilgt vairākas minūtes. Kārtot?"))
                    .arg(kDargasKartosanasRindas)
                    .arg(KolonnasVirsraksts(g, lauks));
            if (ui::msg().ask(jautajums, {}, ui::Yes | ui::No, ui::No) != ui::Yes) return;
        }
        klikss(lauks);
    };
}
