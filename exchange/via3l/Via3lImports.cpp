#include "exchange/via3l/Via3lImports.h"

#include "common/data/Operacijas.h"
#include "common/data/Proceduras.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Teksti.h"
#include "common/helpers/XmlRindas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <vector>

namespace {

struct VecaRinda {
    int isn, prece;
    QString artikuls, sertifikats;
    double daudzums, cena, piecenoj;
};

double Via3lSkaitlis(const QString& teksts, const char* lauks, int n) {
    const std::optional<double> v = core::parseNumber(teksts);
    if (!v) throw core::Error(QStringLiteral("Rindas %1 lauks %2 nav skaitlis: \"%3\"").arg(n).arg(QLatin1String(lauks), teksts));
    return *v;
}

} // namespace

std::pair<QString, QString> Via3lSadalitId(const QString& id) {
    const qsizetype i = id.left(id.size() - 1).lastIndexOf(u'-');
    if (i < 0) return {QString(), id};
    return {id.left(i), id.mid(i + 1)};
}

Via3lImportaRezultats Via3lImportetPavadzimi(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                                              const QStringList& rindas, const QDate& sodien) {
    Via3lImportaRezultats r;
    const QString teksts = rindas.join(u'\n');
    const qsizetype sakums = teksts.indexOf(QStringLiteral("<TPLSalesInvoiceSpec>"));
    if (sakums < 0) return r;
    r.pienemts = true;
    qsizetype beigas = teksts.indexOf(QStringLiteral("</TPLSalesInvoiceSpec>"), sakums);
    if (beigas < 0) beigas = teksts.size();
    const QString galva = teksts.mid(sakums, beigas - sakums);
    const auto [serija, numurs] = Via3lSadalitId(XMLElementaVertiba(galva, QStringLiteral("OriginalInvoiceId"), 1));
    const QString klients = XMLElementaVertiba(galva, QStringLiteral("CustAccount"), 1);

    db::Query h(c, QStringLiteral("SELECT FIRST 1 H.ISN, H.ISNODALA, H.NELEGALIZ FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = "
                                  "H.ISKLIENT WHERE H.PZ_SERIJA = :S AND H.NR_PAVADZ = :N AND K.IDKODS = :K"));
    h.setParam(u"S", serija);
    h.setParam(u"N", numurs);
    h.setParam(u"K", klients);
    h.open();
    if (h.eof()) {
        r.zinojums = QStringLiteral("Pavadzīme ") + numurs + QStringLiteral(" klienta kodam ") + klients +
                     QStringLiteral(" nav atrasta !!!");
        return r;
    }
    const int pavadzime = h.field(0).asInt(), nodala = h.field(1).asInt();
    const QString nelegaliz = h.field(2).asString();
    h.close();

    std::vector<VecaRinda> vecas;
    {
        db::Query q(c, QStringLiteral("SELECT L.ISN, L.ISPRECE, P.ARTIKULS, S.GNOS, L.DAUDZUMS, L.CENA, L.PIECENOJ FROM "
                                      "O_PRCOUT L LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE LEFT JOIN N_SERTIF S ON "
                                      "S.ISN = L.ISSERTIF WHERE L.ISPAVOUT = :H ORDER BY L.ISN"));
        q.setParam(u"H", pavadzime);
        for (q.open(); !q.eof(); q.next())
            vecas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(), q.field(3).asString(),
                             q.field(4).asDouble(), q.field(5).asDouble(), q.field(6).asDouble()});
    }

    db::SaveScope save(c);
    db::Transaction& tr = save.transaction();
    TO_prcoutTable rakstitajs(c, l);
    std::vector<int> mainitas;
    const QString rindasTags = QStringLiteral("TPLSalesInvoiceLine");
    for (int n = 1;; ++n) {
        const auto vertiba = [&](const char* tags) {
            return XMLRindasVertiba(rindas, rindasTags, n, 1, QString::fromLatin1(tags));
        };
        const QString artikuls = vertiba("ItemId");
        if (artikuls.isEmpty()) break;
        const double daudzums = Via3lSkaitlis(vertiba("Qty"), "Qty", n);
        const double cena = Via3lSkaitlis(vertiba("SalesPrice"), "SalesPrice", n);
        const double piecenoj = -Via3lSkaitlis(vertiba("LinePercent"), "LinePercent", n);
        const QString sertifikats = vertiba("ExciseFrom");
        if (n > int(vecas.size())) {
            rakstitajs.ISPAVOUT = pavadzime;
            rakstitajs.ISNODALA = nodala;
            rakstitajs.ARTIKULS = artikuls;
            rakstitajs.DAUDZUMS = daudzums;
            rakstitajs.CENA = cena;
            rakstitajs.ATLAIDE = piecenoj;
            rakstitajs.KustetAtlikumu = true;
            rakstitajs.OperacijuPiezimes = QStringLiteral("VIA3L ievietots no FTP");
            rakstitajs.O_PRCOUTInsert();
            if (rakstitajs.RindasISN == 0)
                throw core::Error(QStringLiteral("Neizdevās pievienot rindu %1 (%2)").arg(n).arg(artikuls));
            ++r.pievienotas;
            continue;
        }
        const VecaRinda& v = vecas[size_t(n - 1)];
        if (v.artikuls == artikuls && v.daudzums == daudzums && v.cena == cena && v.piecenoj == piecenoj &&
            v.sertifikats == sertifikats)
            continue;
        // the goods found, or made, as the sales-line writer finds them for an added line
        rakstitaji::RindasPrece p = rakstitaji::PrecePecArtikuliem(c, artikuls, QString(), false);
        if (p.ISN == 0)
            p = rakstitaji::IevietotPreci(c, l, rakstitaji::JaunaPreceNo(artikuls, QString(), artikuls, 0, QString()));
        const int sert = SertifikatsAtrastVaiIevietot(c, sertifikats, QDate(3000, 12, 31));
        db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET ISPRECE = :P, DAUDZUMS = :Q, CENA = :C, PIECENOJ = :D, ISSERTIF = "
                                      ":S WHERE ISN = :ISN"),
                    &tr);
        u.setParam(u"P", p.ISN);
        u.setParam(u"Q", daudzums);
        u.setParam(u"C", cena);
        u.setParam(u"D", piecenoj);
        u.setParam(u"S", sert);
        u.setParam(u"ISN", v.isn);
        u.exec();
        ZovadeKustibaProc(c, v.prece, nodala, 1, v.daudzums, nelegaliz, sodien);
        ZovadeKustibaProc(c, p.ISN, nodala, 1, -daudzums, nelegaliz, sodien);
        mainitas.push_back(v.isn);
        ++r.mainitas;
    }
    rakstitajs.Saglabat();
    if (r.mainitas > 0) UpdIzrakstPavSum(c, pavadzime);
    save.commit();
    for (size_t i = 0; i < mainitas.size(); ++i)
        InsertOperacija(zurnals, l.LietotajaVards, QStringLiteral("L"), numurs, QStringLiteral("O_PRCOUT"), sodien,
                        pavadzime, QStringLiteral("VIA3L korekcija no FTP, iIspavout=") + QString::number(pavadzime));
    return r;
}
