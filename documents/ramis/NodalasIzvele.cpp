#include "documents/ramis/NodalasIzvele.h"
#include "common/data/Accessors.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"

namespace ramis {

int IzveletiesNodalu(QWidget* owner, int tagad) {
    const int k = PickKey(Window("NodalasSar"), owner, tagad);
    if (k <= 0) return 0;
    if (GetNotUseString(QStringLiteral("N_DEPART"), k, QStringLiteral("FLAG_3D")).trimmed() ==
        QLatin1String("T")) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("BtNodalaClick1"),
                                     QStringLiteral("Lūdzu izvēlaties nodaļu, nevis 3D vietu !!!")));
        return 0;
    }
    return k;
}

} // namespace ramis
