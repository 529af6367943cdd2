/*
 * Reads one day's sales from a point of sale's own Firebird database and passes them to
 * GramatotPardosanas for the open waybill. NolasitFirebirdPos picks the settings and texts from a
 * PosVeids record, takes the day from the waybill's header, attaches to the outside database and
 * runs the query of the kind. Both queries go through posRindas, so they must return the goods
 * code, quantity and sum in that order and take the day as DATUMS. A missing setting or a failed
 * connection ends the run before anything is booked.
 */
#include "documents/izrakstisana/kase/KasesFirebirdPos.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace {

std::vector<KasesPardosana> posRindas(db::Connection& pos, const QString& sql, const QDate& diena) {
    std::vector<KasesPardosana> r;
    db::Query q(pos, sql);
    q.setParam(u"DATUMS", diena);
    for (q.open(); !q.eof(); q.next()) {
        KasesPardosana p;
        p.artikuls = q.field(0).asString().trimmed();
        p.daudzums = q.field(1).asDouble();
        p.summa = q.field(2).asDouble();
        // The line for the list of unfound goods is prepared for every row, before it is known
        // whether the goods exist here, because the quantity and sum are at hand now.
        p.nezinama = core::format(u"%s, Daudzums = %10.3f Summa = %10.2f ",
                                  {QStringLiteral("Nav atrasts ") + p.artikuls, p.daudzums, p.summa});
        r.push_back(p);
    }
    return r;
}

// What differs between the two kinds outside their queries: setting names, messages with their
// translation keys, the tag for error reports and the note given to the booking. The records below
// are filled by position, so a new field must be added at the same place in both.
struct PosVeids {
    const char* vertiba;   // the database's registry value
    const char* lietotajs; // user and password settings
    const char* parole;
    const char* nav; // the message of an unset value, its key
    const char* navAtslega;
    const char* tags;
    const char* savienojums; // the connection failure text, its key (none: not translated)
    const char* savienojumaAtslega;
    const char* kluda; // the failure text and its key
    const char* kludasAtslega;
    const char* piezime;
};

const PosVeids rikar = {"RikarPOSDir",
                        "RikarPOSLietotajs",
                        "RikarPOSParole",
                        "Nav izvēlēts Rikar POS fails !!!\nIestata pie datu eksporta uz kasēm.",
                        "RikarImport1",
                        "TNoKases::RikarImport",
                        "Neizdodas pieslēgties pie Rikar datu bāzes !!!\n",
                        "RikarImportM1",
                        "Kļūda darbā ar Rikar POS ???",
                        "RikarImportM2",
                        "NO RIKAR POS"};
const PosVeids alPos = {"AlPosReportDir",
                        "AlPosLietotajs",
                        "AlPosParole",
                        "Nav izvēlēts AL POS Report fails !!!\nIestata pie datu eksporta uz kasēm.",
                        "ALPosImport1",
                        "TNoKases::ALPosImport",
                        "Neizdodas pieslēgties pie AP POS datu bāzes !!!\n",
                        nullptr,
                        "Kļūda darbā ar AL POS ???",
                        "ALPosImportM1",
                        "NO AL POS"};

} // namespace

// Grouping by TYP gives a code both sold and returned two rows instead of one net row. DISCOUNTP
// is a fraction: a line of 10.00 with 0.1 counts as 9.00 for type 11 and as -9.00 for type 4. The
// quantity is the stored CNT with its sign turned, for both types.
std::vector<KasesPardosana> LasitRikarPos(db::Connection& pos, const QDate& diena) {
    return posRindas(
        pos,
        QStringLiteral("SELECT d.BARCODE, SUM(-d.CNT), SUM(ROUND(IIF(h.TYP = 4, -d.SUMMA, d.SUMMA) * "
                       "(1 - h.DISCOUNTP), 2)) FROM WAYBILLH h JOIN WAYBILLD d ON h.PKEY = d.DOCID "
                       "WHERE (h.TYP = 11 OR h.TYP = 4) AND h.DAT = :DATUMS GROUP BY h.DAT, d.BARCODE, "
                       "h.TYP"),
        diena);
}

// Sums are taken as stored, and a code gives one row for the day.
std::vector<KasesPardosana> LasitAlPos(db::Connection& pos, const QDate& diena) {
    return posRindas(
        pos,
        QStringLiteral("SELECT ITM_CODE, SUM(ITM_QTY), SUM(ITM_TOTAL) FROM PLU WHERE REPTYPE = 0 AND "
                       "ITM_TYPE = 0 AND REPDT = :DATUMS GROUP BY ITM_CODE"),
        diena);
}

namespace {

// The user and the password fall back separately, each only when its own setting is empty.
db::ConnectParams posSavienojums(const QString& baze, const PosVeids& k) {
    db::ConnectParams p;
    p.database = baze;
    p.user = KasesIestatijums(k.lietotajs);
    if (p.user.isEmpty()) p.user = AdministratoraLietotajs(QString());
    p.password = KasesIestatijums(k.parole);
    if (p.password.isEmpty()) p.password = AdministratoraParole(QString());
    return p;
}

} // namespace

db::ConnectParams RikarPosSavienojums(const QString& baze) {
    return posSavienojums(baze, rikar);
}

// Adds the character set to the shared parameters; the Rikar connection leaves that field at its
// default.
db::ConnectParams AlPosSavienojums(const QString& baze) {
    db::ConnectParams p = posSavienojums(baze, alPos);
    p.charset = QStringLiteral("UTF8");
    return p;
}

void NolasitFirebirdPos(db::Connection& c, qint64 pavadzime, int veids, const KasesVide& v) {
    // Any kind other than 22 is handled as AL POS, here and in the two choices below, which must
    // agree with this one.
    const PosVeids& k = veids == 22 ? rikar : alPos;
    // A text with no key is given untranslated; only the AL POS connection message has none.
    const auto teksts = [](const char* atslega, const char* t) {
        return atslega
                   ? TranslateLine(QStringLiteral("TNoKases"), QLatin1String(atslega), QString::fromUtf8(t))
                   : QString::fromUtf8(t);
    };
    const QString baze = KasesIestatijums(k.vertiba);
    if (baze.isEmpty()) {
        if (v.zina)
            v.zina(TranslateLine(QStringLiteral("NoKases"), QLatin1String(k.navAtslega),
                                 QString::fromUtf8(k.nav)));
        return;
    }
    const std::optional<KasesGalva> g = LasitKasesGalvu(c, pavadzime);
    // Without a waybill header there is no day to read, and the run ends without a message.
    if (!g) return;
    const QDate diena = g->datums;
    const db::ConnectParams p = veids == 22 ? RikarPosSavienojums(baze) : AlPosSavienojums(baze);
    std::unique_ptr<db::Connection> pos;
    std::vector<KasesPardosana> pardosanas;
    try {
        // Attaching has its own try, so that a failed connection gets its own text and returns;
        // later errors go through r.kluda instead.
        pos = db::Connection::attach(p);
    } catch (const core::Error& e) {
        if (v.kluda)
            v.kluda(QLatin1String(k.tags), teksts(k.savienojumaAtslega, k.savienojums) + e.message());
        return;
    }
    KasesRezultats r;
    try {
        pardosanas = veids == 22 ? LasitRikarPos(*pos, diena) : LasitAlPos(*pos, diena);
        // If reading or booking throws, r is not assigned: it keeps its empty lists and only the
        // error text is set, so no list of unfound goods follows.
        r = GramatotPardosanas(c, v.lietotajs, pavadzime, pardosanas, KasesMeklesana::PosKodi,
                               QLatin1String(k.piezime), v.statuss);
    } catch (const core::Error& e) {
        r.kluda = e.message();
    }
    if (!r.kluda.isEmpty() && v.kluda)
        v.kluda(QLatin1String(k.tags), teksts(k.kludasAtslega, k.kluda) + u' ' + r.kluda);
    // the list lies in the user's output folder: the outside database has no folder of the register
    const QString mape = v.atskaisuKatalogs;
    // The list is shown only when it was written; with no unfound goods neither call is made.
    if (!r.nezinamas.isEmpty() && PierakstitNezinamasPardosanas(mape, r.nezinamas, v.sodien))
        RaditNeiegajusoSarakstu(mape, v.sodien);
}
