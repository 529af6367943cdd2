/*
 * Prints the goods of a selected group through a report layout picked by the user. The click
 * handler checks the file and the tree selection, then hands the designer a query built by
 * SablonaAtskaitesVaicajums, which gathers group keys first and puts them into an IN list.
 */
#include "Klasifikatori/preces/SablonaAtskaite.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/output/Dizainers.h"
#include "platform/db/Query.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Tree.h"
#include <QDir>
#include <QFileInfo>

UzlimjuVaicajums SablonaAtskaitesVaicajums(db::Connection& c, qint64 grupa) {
    QString saraksts;
    // Gives the group itself and its direct sub-groups; the one parameter serves both places in
    // the condition.
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_PRGRUP WHERE (ISN=:ISPARENT OR ISPARENT=:ISPARENT)"));
    q.setParam(u"ISPARENT", grupa);
    for (q.open(); !q.eof(); q.next()) {
        // The list gathered so far is passed along with each group, and what comes back is
        // appended with a comma.
        const QString v = GrupasVecaki(c, q.field(u"ISN").asInt64(), saraksts);
        if (!v.isEmpty()) saraksts += v + QLatin1Char(',');
    }
    if (saraksts.endsWith(QLatin1Char(','))) saraksts.chop(1);
    // every item is a key read from the database; anything else would be refused here
    QStringList atslegas;
    // Rewrites each item as a plain number: "3, 7,x" becomes 3 and 7, while the item that is not a
    // number is dropped.
    for (const QString& k : saraksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = k.trimmed().toLongLong(&ok);
        if (ok) atslegas << QString::number(n);
    }
    // An empty IN () is not valid SQL, so a list without keys falls back to -1.
    if (atslegas.isEmpty()) atslegas << QStringLiteral("-1");
    return {QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ARTIKULS2, N_KLPREC.PARDCENA4, "
                           "N_PRGRUP.GNOS PR_GRUPA FROM N_KLPREC JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = "
                           "N_PRGRUP.ISN WHERE N_KLPREC.ISPRGRUPA IN (%1) ORDER BY N_PRGRUP.GNOS, "
                           "N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2")
                .arg(atslegas.join(QLatin1Char(','))),
            {}};
}

void Atskaitenoablona1Click(Tn_klprec* w) {
    const QString fails = ui::files().openFile(
        QStringLiteral("Izvēlaties atskaites šablonu"), QStringLiteral("QR2 faili (*.QR2)"),
        QDir::current().filePath(QStringLiteral("PrečuKlasifikators.QR2")));
    // A cancelled choice ends silently; only a chosen name with no file behind it gets the
    // message.
    if (fails.isEmpty()) return;
    if (!QFileInfo::exists(fails)) {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("btPrintSablonsClick1"),
                                     QStringLiteral("DOC vai QR2 Fails nav atrodams !!!")));
        return;
    }
    // The group key below is taken from the tree, so without a selected node there is nothing to
    // report on.
    if (!w->TreeView1->currentItem()) return;
    QRDesignReport(*w->Sesija.ZOVADE_DB, SablonaAtskaitesVaicajums(*w->Sesija.ZOVADE_DB, w->GrupasAtslega()),
                   nullptr, 1, false, 0, 0, fails, QString(), false,
                   [](const QString& t) { ui::msg().show(t); });
}
