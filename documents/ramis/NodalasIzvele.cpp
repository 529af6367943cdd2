/*
 * Lets the user pick a department or an agent from a list and writes the key into a document
 * header under editing. GalvasNodala goes through IzveletiesNodalu, which turns down 3D places,
 * while GalvasAgents takes the pick as it comes.
 */
#include "documents/ramis/NodalasIzvele.h"
#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QLineEdit>

namespace ramis {

int IzveletiesNodalu(QWidget* owner, TMainFormDati& sesija, int tagad) {
    const int k = PickKey(Window("NodalasSar"), owner, tagad);
    if (k <= 0) return 0;
    // The check follows the pick because the list itself also offers 3D places; T in FLAG_3D marks
    // one.
    if (GetNotUseString(sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("FLAG_3D")).trimmed() ==
        QLatin1String("T")) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("BtNodalaClick1"),
                                     QStringLiteral("Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!")));
        return 0;
    }
    return k;
}

void GalvasNodala(QWidget* owner, TMainFormDati& sesija, db::DataSet& galva, QLineEdit* nosaukums) {
    if (!galva.editing()) return;
    const int k = IzveletiesNodalu(owner, sesija, galva.field(u"ISNODALA").asInt());
    if (k == 0) return;
    galva.field(u"ISNODALA").setValue(k);
    // The header stores only the key, so the name shown beside it must be refreshed along with it.
    nosaukums->setText(GetNotUseString(sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}

void GalvasAgents(QWidget* owner, TMainFormDati& sesija, db::DataSet& galva, QLineEdit* nosaukums) {
    if (!galva.editing()) return;
    const int k = PickKey(Window("AgentiSar"), owner, galva.field(u"ISAGENTS").asInt());
    if (k == 0) return;
    galva.field(u"ISAGENTS").setValue(k);
    nosaukums->setText(GetNotUseString(sesija, QStringLiteral("N_AGENTS"), k, QStringLiteral("GNOS")));
}

} // namespace ramis
