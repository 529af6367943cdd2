#include "exchange/d365/D365Dokumenti.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include <QJsonArray>
#include <vector>

int GetStoreSales(D365Vide& v) {
    db::Connection& c = *v.c;
    db::Query ir(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVOUT WHERE D365_ID = :ID"));
    db::Query pvn(c, QStringLiteral("SELECT FIRST 1 NODOKLIS FROM N_KLPREC WHERE ARTIKULS5 = :K ORDER BY ISN"));
    D365GetDarbs d;
    d.operacija = QStringLiteral("GetStoreSales");
    d.datums = "LastStoreSalesDate";
    d.saraksts = QStringLiteral("StoreSales");
    d.fails = QStringLiteral("GetStoreSales.json");
    d.locekli = [](const QDate& no, const QDate& lidz) {
        return D365Periods("FromDT", "ToDT", no, lidz) + QStringLiteral(",\"Sent\":true");
    };
    d.ieraksts = [&](const QJsonObject& o) {
        const QString id = D365Teksts(o, QStringLiteral("RecId"));
        ir.close();
        ir.setParam(u"ID", id);
        ir.open();
        const bool jau = !ir.eof();
        ir.close();
        if (jau) return;
        // every member read before anything is written: a bad sale leaves no half waybill
        const double nodala = D365Skaitlis(o, QStringLiteral("ISNDepartment"));
        const QString konts = D365Teksts(o, QStringLiteral("OrderAccount")).trimmed();
        const QString numurs = D365Teksts(o, QStringLiteral("InvoiceId"));
        const QString datumaTeksts = D365Teksts(o, QStringLiteral("InvoiceDate"));
        const QDate datums = DatumsNoISO(datumaTeksts);
        if (!datums.isValid())
            throw core::Error(QStringLiteral("Nederīgs pārdošanas datums \"%1\"").arg(datumaTeksts));
        struct Rinda {
            QString prece;
            double daudzums, cena;
        };
        if (!o.value(QStringLiteral("line")).isArray())
            throw core::Error(QStringLiteral("Pārdošanai nav rindu saraksta \"line\""));
        std::vector<Rinda> rindas;
        for (const QJsonValue& l : o.value(QStringLiteral("line")).toArray()) {
            const QJsonObject r = l.toObject();
            rindas.push_back({D365Teksts(r, QStringLiteral("Product")), D365Skaitlis(r, QStringLiteral("Qty")),
                              D365Skaitlis(r, QStringLiteral("SalesPrice"))});
        }
        TO_prcoutTable w(c, v.lietotajs);
        w.MekletArtikuls5 = true;
        w.KustetAtlikumu = true;
        w.PZ_BLOK = true;
        w.ISNODALA = int(nodala);
        if (konts.isEmpty())
            w.ISKLIENT = 1;
        else
            w.KL_IDKODS = konts;
        w.ISKLSTRV = 0;
        w.NR_PAVADZ = numurs;
        w.DATUMS = datums;
        w.OperacijuPiezimes = QStringLiteral("D365 imports");
        w.D365_ID = id;
        w.O_PAVOUTInsert();
        for (const Rinda& r : rindas) {
            pvn.close();
            pvn.setParam(u"K", r.prece.left(25));
            pvn.open();
            const double likme = pvn.eof() ? 0 : pvn.field(0).asDouble();
            pvn.close();
            w.ARTIKULS = r.prece.left(25);
            w.DAUDZUMS = r.daudzums;
            w.CENA = r.cena / (1 + likme / 100);
            w.O_PRCOUTInsert();
        }
        // the header, its lines and their stock movements kept together
        w.Saglabat();
    };
    return D365Get(v, d);
}
