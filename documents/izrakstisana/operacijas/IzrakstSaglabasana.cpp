#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "sesija/Operacijas.h"

QString ApmaksasPiezime(double sakuma, double tagad) {
    if (core::sameMoney(sakuma, tagad)) return {};
    return QString::asprintf("Apmaksas=%10.2f->%10.2f", sakuma, tagad);
}

namespace {

// Lines of goods with a special price for the client, deposit tare and never-discounted goods
// keep their discount; without the right to sell below the minimum price so do goods whose
// minimum price the new discount would break.
void izAtlaideRindam(db::Connection& c, qint64 pavadzime, int klients, double atlaide, bool varZemMinCen) {
    QString sql = QStringLiteral(
        "UPDATE O_PRCOUT L SET L.PIECENOJ = :ATL WHERE L.ISPAVOUT = :PAV "
        "AND NOT EXISTS (SELECT 1 FROM O_SPECCENAS S WHERE S.ISKLIENT = :KL AND S.ISPRECE = L.ISPRECE) "
        "AND NOT EXISTS (SELECT 1 FROM N_KLPREC P WHERE P.ISN = L.ISPRECE AND (P.DEPOZITATARA = 'T' OR "
        "P.PRCNEDOTATL = 'T'))");
    if (!varZemMinCen)
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM N_KLPREC P WHERE P.ISN = L.ISPRECE AND (COALESCE(P.MINCENA, 0) = 0 "
            "OR (COALESCE(P.MINCENFLAG, 0) = 0 AND P.MINCENA < L.CENA * (1 + COALESCE(L.NODOKLIS, 0) / 100) "
            "* "
            "(1 + CAST(:ATL AS DOUBLE PRECISION) / 100)) "
            "OR (P.MINCENFLAG = 1 AND P.MINCENA <= ROUND(CAST(:ATL AS DOUBLE PRECISION)))))");
    db::Query q(c, sql);
    q.setParam(u"ATL", atlaide);
    q.setParam(u"PAV", pavadzime);
    q.setParam(u"KL", klients);
    q.exec();
}

// The sold quantities leave the new department's current stock and return to the old one.
void izParvietotKrajumu(db::Connection& c, qint64 pavadzime, int jauna, int veca, const QString& nelegaliz,
                        const QDate& datums) {
    db::Query q(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_PRCOUT WHERE ISPAVOUT = :PAV"));
    q.setParam(u"PAV", pavadzime);
    q.open();
    q.fetchAll();
    for (q.first(); !q.eof(); q.next()) {
        const int prece = q.field(0).asInt();
        const double daudzums = q.field(1).asDouble();
        ZovadeKustibaProc(c, prece, jauna, 1, -daudzums, nelegaliz, datums);
        ZovadeKustibaProc(c, prece, veca, 1, daudzums, nelegaliz, datums);
    }
}

} // namespace

qint64 TIzrakstisanaDati::SaglabatGalvu(TMainFormDati& sesija, const GalvasSakums& s,
                                        const QString& lietotajs, bool varZemMinCen,
                                        const PZNumuraJautajums& jautat) {
    db::DataSet& ds = O_PAVADZ;
    if (!ds.editing()) return 0;
    const bool jauna = ds.state() == db::DataSet::State::Insert;
    // a header saved as it was read keeps its stamps and logs no edit
    if (!jauna && !ds.pendingChanges()) {
        const qint64 isn = ds.field(u"ISN").asInt64();
        ds.cancel();
        return isn;
    }
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana,
                   jauna ? Darbiba::Jauns : Darbiba::Labot);
    const auto sk = [&](const char* f) { return ds.field(QString::fromLatin1(f)).asDouble(); };
    const QString piezime = ApmaksasPiezime(s.Apmaksa, sk("APMAKS_SUM"));
    const QDateTime tagad = core::now();
    if (ds.field(u"IEVDAT").isNull() || ds.field(u"IEVDAT").asDateTime().date() < QDate(1900, 1, 10))
        ds.field(u"IEVDAT").setValue(tagad);
    if (ds.field(u"IEVKODS").asString().isEmpty()) ds.field(u"IEVKODS").setValue(lietotajs);
    ds.field(u"EDITDAT").setValue(tagad);
    ds.field(u"EDITKODS").setValue(lietotajs);

    const qint64 vecais = jauna ? 0 : ds.field(u"ISN").asInt64();
    // the change list against the stored row, taken before the post changes it
    QString izmainas;
    if (!jauna)
        izmainas = IzmainuSaraksts(sesija, QStringLiteral("O_PAVOUT"), int(vecais), [&ds](const QString& k) {
            const int i = ds.fieldIndex(k);
            return i < 0 ? std::optional<db::Value>() : std::optional<db::Value>(ds.field(k).value());
        });
    const bool citas =
        !core::sameMoney(sk("CITAS_IZM"), s.CitasIzm) || !core::sameMoney(sk("CITAS2_IZM"), s.Citas2Izm) ||
        !core::sameMoney(sk("CITAS_18"), s.Citas18) || !core::sameMoney(sk("CITAS2_18"), s.Citas2_18);
    const double atlaide = sk("PIECENOJ");
    const int nodala = ds.field(u"ISNODALA").asInt(), klients = ds.field(u"ISKLIENT").asInt();
    const QString nelegaliz = ds.field(u"NELEGALIZ").asString();
    const QDate datums = ds.field(u"DATUMS").asDate();
    const QString serija = ds.field(u"PZ_SERIJA").asString();
    QString numurs = ds.field(u"NR_PAVADZ").asString();

    qint64 isn = 0;
    for (int meginajums = 1;; ++meginajums) {
        if (meginajums > 1) rakstitaji::KonfliktaPauze(meginajums - 1);
        Vieniba v(*this);
        // the number under its range's lock, held until this unit commits: no other workstation
        // saves the same number meanwhile
        const QString bija = numurs;
        try {
            if (PZNumursPedejais(conn(), PZDokuments::Pardosana, numurs, serija, int(vecais), jautat) < 0)
                throw core::Error(TranslateLine(QStringLiteral("Izrakstisana"),
                                                QStringLiteral("MakePavadzKontrole7"),
                                                QStringLiteral("Neizdevās iegūt korektu numuru !!!")));
        } catch (const NumuruDiapazonsAiznemts&) {
            // The number is this unit's first step: when the unit is the save's outermost, nothing
            // is held yet, so it is undone and asked again after a pause while the other
            // workstation's save lets go of the range.
            if (v.ieklauta() || meginajums >= rakstitaji::KonfliktaMeginajumi) throw;
            continue;
        }
        if (numurs != bija) {
            numurs = PZNumursKaSerija(conn(), numurs, serija);
            ds.field(u"NR_PAVADZ").setValue(numurs);
        }
        ds.post();
        isn = ds.field(u"ISN").asInt64();
        if (!jauna && atlaide != s.Atlaide) izAtlaideRindam(conn(), isn, klients, atlaide, varZemMinCen);
        if (!jauna && nodala != s.Nodala)
            izParvietotKrajumu(conn(), isn, nodala, s.Nodala, nelegaliz, datums);
        if (citas) PavadzimesSummuProc(conn(), int(isn));
        v.commit();
        break;
    }
    IzrZurnalet([=, &sesija] {
        if (jauna)
            InsertOperacija(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_PAVOUT"), datums, int(isn),
                            piezime);
        else
            InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PAVOUT"), datums,
                                      int(isn), piezime, izmainas);
    });
    return isn;
}
