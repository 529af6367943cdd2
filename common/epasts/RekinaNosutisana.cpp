#include "common/epasts/RekinaNosutisana.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

QString RekinaTabula(int veids) {
    return veids == DokPasutijums ? QStringLiteral("O_PASPAV") : QStringLiteral("O_PAVOUT");
}

void AtzimetNosutitu(db::Connection& c, int veids, int dokuments) {
    db::SaveScope save(c);
    db::Query q(c,
                QStringLiteral("UPDATE %1 SET FTP_STATUSS = 1, FTP_DATUMS = :T WHERE ISN = :ISN")
                    .arg(RekinaTabula(veids)),
                &c.shared());
    q.setParam(u"T", core::now()).setParam(u"ISN", dokuments);
    q.exec();
    save.commit();
}
