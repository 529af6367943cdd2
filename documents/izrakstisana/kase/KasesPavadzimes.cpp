#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

void PievienotPavadzimi(QList<int>& saraksts, int pavadzime) {
    if (pavadzime != 0 && !saraksts.contains(pavadzime)) saraksts << pavadzime;
}

std::vector<ApmaksasPiedavajums> ApmaksaiPiedavat(db::Connection& c, const QList<int>& saraksts) {
    std::vector<ApmaksasPiedavajums> r;
    db::Query q(c, QStringLiteral("SELECT K.GNOS, P.ISAPMAKSVEIDS FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = "
                                  "P.ISKLIENT WHERE P.ISN = :P"));
    for (const int p : saraksts) {
        q.close();
        q.setParam(u"P", p);
        q.open();
        ApmaksasPiedavajums x;
        x.teksts = core::format(u"%40s  %10d", {q.eof() ? QString() : q.field(0).asString(), p});
        x.atzimets = q.eof() || q.field(1).asInt() < 3;
        r.push_back(x);
    }
    return r;
}

int PiedavajumaPavadzime(const QString& teksts) {
    bool ok = false;
    const int p = teksts.right(10).trimmed().toInt(&ok);
    return ok ? p : 0;
}
