/*
 * Turns the open lines of orders into waybills, or one order's header into a waybill without
 * lines. MakeIzrakstPZ reads the selected lines in order sequence, makes its refusing checks
 * first, then saves one waybill after another, each in a save of its own, so a failed one is
 * undone without touching those before it. The numbering choice runs through both entry points: a
 * typed start number is parsed once, moves on with each saved waybill that used it and is kept for
 * the next run at the end, while department counters are advanced inside the save itself.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "platform/core/Clock.h"

#include "common/aprekini/ApmaksuPiesaistes.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QSet>
#include <set>

namespace {

// A delivery date before this day counts as not given, and the waybill's own date then takes its
// place.
const QDate Datums1970(1970, 1, 1);

// One order line of the selection with its order, client and vehicle.
struct IzrRinda {
    int isn = 0, pasutijums = 0, prece = 0, precAgents = 0, sertifikats = 0;
    double cena = 0, atlaide = 0;
    QString piezimes, varAizvietot, nelegaliz;
    int nodala = 0, klients = 0, agents = 0, masina = 0, apmVeids = 0, klStrv = 0, rekvizitiNo = 0;
    QDate apmDat, apmLidz, datums, piegade;
    QString apmDok, pvnReverss, nr, serija, komentars;
    double apmSumma = 0, kopsumma = 0;
    QString nelautIzrakstit, nelNegat, sanemPersona;
    double maxParads = 0;
    int pakomats = 0;
};

// The selection is taken from the first source that is filled: whole orders, then single order
// lines, then the one order in `pasutijums`. The sort by order and approval state is a condition
// of MakeIzrakstPZ, which ends a waybill as soon as either value changes from one row to the next.
// Header and client values are repeated on each line of an order.
std::vector<IzrRinda> lasitRindas(db::Connection& c, const IzrakstPZParametri& p) {
    QString kur;
    if (!p.pasutijumi.empty())
        kur = QStringLiteral("O_PASPAV.ISN IN (%1)").arg(db::keyListSql(p.pasutijumi));
    else if (!p.rindas.empty())
        kur = QStringLiteral("O_PASPRC.ISN IN (%1)").arg(db::keyListSql(p.rindas));
    else
        kur = QStringLiteral("O_PASPRC.ISPASPAV = :H");
    db::Query q(
        c,
        QStringLiteral(
            "SELECT O_PASPRC.ISN, O_PASPRC.ISPASPAV, O_PASPRC.ISPRECE, O_PASPRC.CENA, O_PASPRC.ATLAIDE, "
            "O_PASPRC.ISPRECAGENTS, O_PASPRC.ISSERTIF, O_PASPRC.PIEZIMES, O_PASPRC.VARAIZVIETOT, "
            "O_PASPRC.NELEGALIZ, O_PASPAV.ISNODALA, O_PASPAV.ISKLIENT, O_PASPAV.ISAGENTS, O_PASPAV.ISMASINA, "
            "O_PASPAV.ISAPMAKSVEIDS, O_PASPAV.APMAKS_DAT, O_PASPAV.APMAKS_DOK, O_PASPAV.APMAKS_SUM, "
            "O_PASPAV.APM_LIDZ, O_PASPAV.PVN_REVERSS, O_PASPAV.DATUMS, O_PASPAV.DAT_PIEGADE, "
            "O_PASPAV.NR_PAVADZ, O_PASPAV.PZ_SERIJA, O_PASPAV.KOMENTARS, O_PASPAV.ISKLSTRV, "
            "O_PASPAV.KOPSUMMA, O_PASPAV.REKVIZITIFROM, N_KLIENT.NELAUT_IZRAKSTIT, N_KLIENT.MAXPARADS, "
            "N_KLIENT.NEL_PASUT_IZR_NEGAT, N_KLIENT.SANEMPERSONA, N_MASINA.PAKOMATS FROM O_PASPRC JOIN "
            "O_PASPAV ON O_PASPAV.ISN = O_PASPRC.ISPASPAV LEFT JOIN N_KLIENT ON N_KLIENT.ISN = "
            "O_PASPAV.ISKLIENT LEFT JOIN N_MASINA ON N_MASINA.ISN = O_PASPAV.ISMASINA WHERE %1 ORDER BY "
            "O_PASPRC.ISPASPAV, O_PASPRC.NELEGALIZ, O_PASPRC.ISN")
            .arg(kur));
    // The parameter stands in the statement just when neither list is used, so it is bound under
    // the same condition.
    if (p.pasutijumi.empty() && p.rindas.empty()) q.setParam(u"H", p.pasutijums);
    std::vector<IzrRinda> r;
    for (q.open(); !q.eof(); q.next()) {
        IzrRinda x;
        x.isn = q.field(0).asInt();
        x.pasutijums = q.field(1).asInt();
        x.prece = q.field(2).asInt();
        x.cena = q.field(3).asDouble();
        x.atlaide = q.field(4).asDouble();
        x.precAgents = q.field(5).asInt();
        x.sertifikats = q.field(6).asInt();
        x.piezimes = q.field(7).asString();
        // Both flags are brought to exactly T or F, so null, blank or padded values count as F.
        // Rows are later compared by this text to decide whether they share a waybill.
        x.varAizvietot =
            q.field(8).asString().trimmed() == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F");
        x.nelegaliz =
            q.field(9).asString().trimmed() == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F");
        x.nodala = q.field(10).asInt();
        x.klients = q.field(11).asInt();
        x.agents = q.field(12).asInt();
        x.masina = q.field(13).asInt();
        x.apmVeids = q.field(14).asInt();
        // A null date is left invalid, and the waybill's field is then not set at all, instead of
        // receiving a made-up day.
        if (!q.field(15).isNull()) x.apmDat = q.field(15).asDate();
        x.apmDok = q.field(16).asString();
        x.apmSumma = q.field(17).asDouble();
        if (!q.field(18).isNull()) x.apmLidz = q.field(18).asDate();
        x.pvnReverss = q.field(19).asString();
        x.datums = q.field(20).asDate();
        x.piegade = q.field(21).asDate();
        x.nr = q.field(22).asString();
        x.serija = q.field(23).asString();
        x.komentars = q.field(24).asString();
        x.klStrv = q.field(25).asInt();
        x.kopsumma = q.field(26).asDouble();
        x.rekvizitiNo = q.field(27).asInt();
        x.nelautIzrakstit = q.field(28).asString().trimmed();
        x.maxParads = q.field(29).asDouble();
        x.nelNegat = q.field(30).asString().trimmed();
        x.sanemPersona = q.field(31).asString();
        x.pakomats = q.field(32).asInt();
        r.push_back(std::move(x));
    }
    return r;
}

// The client checks of one order: the message that refuses it, or empty.
QString klientaParbaude(db::Connection& c, const IzrRinda& r) {
    if (r.nelautIzrakstit == QLatin1String("T"))
        return TranslateLine(QStringLiteral("PasutApstiprinPirc"), QStringLiteral("MakeIzrakstPZ1"),
                             QStringLiteral("Šim klientam pavadzīmi izrakstīt nedrīkst !!!"));
    // A limit of zero or less means the client has none, and the balance is not calculated. With a
    // limit of 100.00 and a balance of 60.00, an order of 40.00 gives 10000 against 10000 and
    // passes, while 40.01 is refused.
    if (r.maxParads > 0) {
        const double bilance =
            KlientaBilance(c, r.klients, false, false, db::Condition(), QDateTime(r.datums, QTime(0, 0)));
        // compared in cents: equal to the limit is allowed
        if (std::llround((r.kopsumma + bilance) * 100) > std::llround(r.maxParads * 100))
            return QStringLiteral("Klients kopā ar šo pasūtījumu pārsniegs maksimālo parāda summu %1. "
                                  "Izrakstīšanu veidot nedrīkst ")
                .arg(r.maxParads, 10, 'f', 2);
    }
    // Clients with this flag must have the order paid in full. The order's total is compared with
    // the paid sum in its own header, again in cents so that rounding remainders do not decide.
    if (r.nelNegat == QLatin1String("T") && std::llround(r.kopsumma * 100) > std::llround(r.apmSumma * 100))
        return TranslateLine(
            QStringLiteral("Pasutijumi"), QStringLiteral("MakeIzrakstPZ2"),
            QStringLiteral("Izrakstīšanu nedrīkst veidot, jo nav pilnībā apmaksāts pasūtījums!!!"));
    return {};
}

// The department counter read and advanced by one statement, so two workstations never get the same
// number; empty when the department keeps none (it is then left as it is).
std::optional<std::pair<QString, QString>> nodalasNumurs(db::Connection& c, int izvele, int nodala) {
    // the column names come from this fixed pair only
    const QString nr = izvele == 4 ? QStringLiteral("OUTPZNR_2") : QStringLiteral("OUTPZNR_1");
    const QString ser = izvele == 4 ? QStringLiteral("OUTPZSERIJA_2") : QStringLiteral("OUTPZSERIJA_1");
    // The statement returns the values from before the change: a counter of 41 gives 41 to this
    // waybill and leaves 42. Run inside the waybill's save, the step is undone together with a
    // waybill that fails, so its number is free again.
    db::Query u(
        c, QStringLiteral(
               "UPDATE N_DEPART SET %1 = CASE WHEN TRIM(COALESCE(%1, '')) = '' THEN %1 ELSE "
               "CAST(CAST(CAST(TRIM(%1) AS INTEGER) + 1 AS INTEGER) AS VARCHAR(30)) END WHERE ISN = :ISN "
               "RETURNING OLD.%1, OLD.%2")
               .arg(nr, ser));
    u.setParam(u"ISN", nodala);
    u.open();
    if (u.eof()) return std::nullopt;
    // The counter may be stored with zeros in front. Passing it through a number drops them, so
    // 0041 becomes 41 before the series' own way of writing is applied.
    const QString vecais = u.field(0).asString().trimmed();
    if (vecais.isEmpty()) return std::nullopt;
    const QString serija = u.field(1).asString().trimmed();
    // written as the series' waybills are written (zeros in front, or none where the series has none)
    return std::make_pair(PZNumursKaSerija(c, QString::number(vecais.toLongLong()), serija), serija);
}

// Whether every department counter the run will read is empty or a whole number.
QString nodaluNumuruParbaude(db::Connection& c, int izvele, const QSet<int>& nodalas) {
    const QString nr = izvele == 4 ? QStringLiteral("OUTPZNR_2") : QStringLiteral("OUTPZNR_1");
    // Checked before the first waybill because the counter statement casts the text to INTEGER,
    // and a text that cannot be cast would fail in the middle of the run. An empty counter passes,
    // as that department's waybills take the order's number.
    for (int n : nodalas) {
        const QString t =
            db::scalar<QString>(c, QStringLiteral("SELECT %1 FROM N_DEPART WHERE ISN = :ISN").arg(nr),
                                {{"ISN", n}})
                .trimmed();
        bool ok = true;
        if (!t.isEmpty()) t.toInt(&ok); // dialect 1 counts in INTEGER
        if (!ok)
            return QStringLiteral("Nodaļas pavadzīmju numurs \"%1\" nav vesels skaitlis, pavadzīmes netika "
                                  "veidotas !!!")
                .arg(t);
    }
    return {};
}

struct Numurs {
    QString nr, serija;
};

// A new waybill's number and series by the numbering choice; `nakamais` is the running start number.
Numurs pieskirtNumuru(db::Connection& c, const PZNumeracija& num, std::optional<qint64>& nakamais,
                      const QString& nelegaliz, const QString& nr, const QString& serija, int nodala) {
    const QString s = num.serija.trimmed();
    // Both choices count on from the typed number, so `nakamais` must hold a value here;
    // sakumaNumurs fills it for exactly these two.
    if (num.izvele == 0 || num.izvele == 2) {
        // an unapproved waybill keeps the order's own number
        if (nelegaliz == QLatin1String("T")) return {nr, serija};
        // With a start of 15 the waybill gets 15 and the running number becomes 16. The caller
        // decides whether the 16 is kept, depending on whether the save succeeds.
        Numurs n{PZNumursKaSerija(c, QString::number(*nakamais), s), s};
        ++*nakamais;
        return n;
    }
    if (num.izvele == 1) return {nr, serija};
    if (num.izvele == 3 || num.izvele == 4) {
        const auto d = nodalasNumurs(c, num.izvele, nodala);
        // A department without a counter falls back to the order's own number and series.
        return d ? Numurs{d->first, d->second} : Numurs{nr, serija};
    }
    return {};
}

// The typed start number, when the choice takes one; a text that is no whole number is told.
bool sakumaNumurs(const PZNumeracija& num, std::optional<qint64>& sakums, const PZZinojums& zinot) {
    // For the other choices `sakums` stays empty, and that emptiness later tells the callers that
    // there is no start number to keep.
    if (num.izvele != 0 && num.izvele != 2) return true;
    bool ok = false;
    // An empty text fails here as well, so choices 0 and 2 cannot go on without a number.
    const qint64 v = num.sakums.trimmed().toLongLong(&ok);
    if (!ok) {
        if (zinot)
            zinot(QStringLiteral("Pavadzīmes sākuma numurs \"%1\" nav vesels skaitlis, pavadzīmes netika "
                                 "veidotas !!!")
                      .arg(num.sakums.trimmed()));
        return false;
    }
    sakums = v;
    return true;
}

// The next start number kept for the next run: choice 0 in the orders' key (zeros in front when there
// is no series), choice 2 as the sales register's current number.
void saglabatSakumu(const PZNumeracija& num, qint64 nakamais) {
    reg::RegKey k;
    if (num.izvele == 0) {
        k.openKey(reg::root() + QStringLiteral("\\PasutijumiOrder"), true);
        QString t = QString::number(nakamais);
        // Without a series 123 is kept as 000123, while a number of six or more digits stays as it
        // is. With a series it is kept without padding, as PZNumursKaSerija writes the final form
        // when the number is used.
        if (num.serija.trimmed().isEmpty() && t.size() < 6) t = t.rightJustified(6, u'0');
        k.writeString(QStringLiteral("IzrakstPZNumurs"), t);
    } else if (num.izvele == 2) {
        k.openKey(reg::root() + QStringLiteral("\\IzrakstOrder"), true);
        k.writeInteger(QStringLiteral("TekPZNr"), int(nakamais));
    }
}

} // namespace

// Returns the keys of the saved waybills, or `atteikts` when a check refuses the run before any
// writing. Errors after that point are reported through `zinot` and cost one waybill, not the run,
// apart from a conflict inside a caller's retried unit, which is thrown on. The callbacks in `s`
// are tested before use, so a caller may leave them out.
IzrakstPZIznakums MakeIzrakstPZ(db::Connection& c, const Lietotajs& lietotajs, const IzrakstPZParametri& p,
                                const IzrakstPZSaskarne& s) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    IzrakstPZIznakums rez;
    const auto zinot = [&](const QString& t) {
        if (s.zinot) s.zinot(t);
    };
    const std::vector<IzrRinda> rindas = lasitRindas(c, p);

    // every order of the selection is checked before anything is written
    {
        std::set<int> parbauditi;
        for (const IzrRinda& r : rindas) {
            // The rows of one order carry the same header and client values, so its first row is
            // enough. One refused order refuses the whole selection, including orders that would
            // have passed.
            if (!parbauditi.insert(r.pasutijums).second) continue;
            const QString k = klientaParbaude(c, r);
            if (!k.isEmpty()) {
                zinot(k);
                rez.atteikts = true;
                return rez;
            }
        }
    }

    PZNumeracija num;
    // A silent run, or a caller without a numbering dialog, uses choice 1, where each waybill
    // takes its order's number and series.
    if (!p.kluss && s.numuri)
        num = s.numuri();
    else
        num.izvele = 1;
    std::optional<qint64> sakums;
    if (!sakumaNumurs(num, sakums, s.zinot)) {
        rez.atteikts = true;
        return rez;
    }
    // The departments are gathered from the whole selection, so a bad counter in the last order is
    // found before the first waybill is written.
    if (num.izvele == 3 || num.izvele == 4) {
        QSet<int> nodalas;
        for (const IzrRinda& r : rindas)
            nodalas.insert(r.nodala);
        const QString k = nodaluNumuruParbaude(c, num.izvele, nodalas);
        if (!k.isEmpty()) {
            zinot(k);
            rez.atteikts = true;
            return rez;
        }
    }

    int limits = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 MAX_PZ_GARUMS FROM N_ISI"));
    // A missing, zero or negative setting would let the loop below take no line at all, so it is
    // replaced with a large limit.
    if (limits <= 0) limits = 10000;
    const bool sertAtlikums =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISISERTARATLIK FROM N_ISI2")).trimmed() ==
        QLatin1String("T");
    const QString darijums = p.darijumaVeids.isEmpty() ? QStringLiteral("Preču piegāde") : p.darijumaVeids;

    size_t i = 0;
    int pakomats = 0;
    while (i < rindas.size()) {
        // one waybill: rows of one order and approval state, up to the line limit
        size_t beigas = i;
        const IzrRinda& pirma = rindas[i];
        // The number is drawn on a copy. With a start of 100, the first saved waybill takes 100
        // and moves `sakums` to 101; if the second is undone, `sakums` stays and the third takes
        // 101, so failures leave no gap.
        std::optional<qint64> nakamais = sakums;
        int galva = 0;
        QString kluda;
        // How many rows from `i` the waybill's stock is read for: only the rows it can still take, up to
        // the line limit, so a long order's later waybills' goods stay free while this one is saved.
        // Rows passed over (nothing open, no stock) make the waybill reach further: it is then begun
        // again with the wider window, so its stock rows are still locked all at once in the goods'
        // order, as every other saver locks them.
        struct Platak {};
        size_t lasit = static_cast<size_t>(limits);
        try {
            // Left by the break after a finished save. Platak alone brings it round again, with
            // `lasit` already widened, while a core::Error leaves the loop for the outer handler.
            for (;;)
                try {
                    rakstitaji::SaglabatAtkartojot(c, [&] {
                        // The body can run more than once for the same waybill, so the row
                        // position, the running number and the header key are put back first.
                        // Otherwise a repeat would start behind the rows it has to write again and
                        // skip a number.
                        beigas = i;
                        nakamais = sakums;
                        galva = 0;
                        // The stock of the waybill's goods, read and locked in the goods' order before the
                        // waybill starts (`lasit` rows of them), less what its lines take, as their stock
                        // rows move only as the save's last step; a line with a certificate takes that
                        // certificate's stock where the settings say so, from the documents, which hold the
                        // lines written.
                        PieejamieAtlikumi atlikumi([&c](const PieejamieAtlikumi::Atslega& k) {
                            return PieejamsAtlikums(c, k.prece, k.nodala);
                        });
                        const auto sava = [&](size_t j) {
                            return j < rindas.size() && rindas[j].pasutijums == pirma.pasutijums &&
                                   rindas[j].nelegaliz == pirma.nelegaliz;
                        };
                        {
                            std::vector<PieejamieAtlikumi::Atslega> atslegas;
                            // The window counts rows, not different goods, so two lines of the
                            // same good use up two places in it.
                            for (size_t j = i; sava(j) && j - i < lasit; ++j)
                                atslegas.push_back({rindas[j].prece, rindas[j].nodala});
                            atlikumi.nolasit(std::move(atslegas));
                        }
                        const auto pieejams = [&](const IzrRinda& r) {
                            const PieejamieAtlikumi::Atslega k{r.prece, r.nodala};
                            // The certificate's own stock is asked for when the setting is on, the
                            // line names a certificate and the good's read stock lies below
                            // PakalpojumaAtlikums. In the other cases the answer comes from what
                            // `atlikumi` still has left.
                            if (sertAtlikums && r.sertifikats > 0 &&
                                atlikumi.nolasitais(k) < PakalpojumaAtlikums)
                                return ZovadeAtlikumsSertifProc(c, nullptr, r.prece, r.nodala, r.sertifikats,
                                                                core::today());
                            return atlikumi.ir(k);
                        };
                        TO_prcoutTable w(c, lietotajs);
                        w.SaglabatCenu = true;
                        QDate datums;
                        int skaits = 0;
                        // `skaits` counts the lines written and `beigas` the rows looked at. Rows
                        // passed over move `beigas` on without using up the line limit.
                        for (; beigas < rindas.size() && skaits < limits; ++beigas) {
                            const IzrRinda& r = rindas[beigas];
                            if (r.pasutijums != pirma.pasutijums || r.nelegaliz != pirma.nelegaliz) break;
                            pakomats = r.pakomats;
                            // the order line under a lock: its open quantity is not taken twice
                            db::Query o(
                                c, QStringLiteral(
                                       "SELECT APSTIPRIN_DAUDZ, ATKR_DAUDZ FROM O_PASPRC WHERE ISN = :ISN "
                                       "WITH LOCK"));
                            o.setParam(u"ISN", r.isn);
                            o.open();
                            // The line may have been deleted since the selection was read, and it
                            // is then passed over. The quantities are taken from this locked read
                            // because the selection may be out of date by now.
                            if (o.eof()) continue;
                            const double atkr = o.field(1).asDouble();
                            const double atvertais = o.field(0).asDouble() - atkr;
                            o.close();
                            // An approved quantity of 10 with 4 already released leaves 6 open.
                            // Nothing open, or more released than approved, passes the row over.
                            if (atvertais <= 0) continue;
                            if (!atlikumi.nolasits({r.prece, r.nodala})) {
                                // The rows looked at so far plus the lines still to be filled.
                                // With a limit of 3 and one of the first three rows passed over,
                                // row 3 is reached with 2 lines written, so the window becomes 3 +
                                // 1 = 4 rows. An unread row lies outside the old window, so the
                                // new one is wider each time and the repeats come to an end.
                                lasit = beigas - i + static_cast<size_t>(limits - skaits);
                                throw Platak{}; // undone whole, its locks released, begun again wider
                            }
                            const double ir = pieejams(r);
                            if (ir <= 0) continue;
                            // The header is written at the first row that has both an open
                            // quantity and stock, so an order with nothing to deliver makes no
                            // waybill and draws no number. All later lines use the same key and
                            // date.
                            if (galva == 0) {
                                const Numurs n =
                                    pieskirtNumuru(c, num, nakamais, r.nelegaliz, r.nr, r.serija, r.nodala);
                                datums = PZDatumsPecRezima(p.rezims, r.datums, r.piegade);
                                w.ISNODALA = r.nodala;
                                w.ISKLIENT = r.klients;
                                w.ISAGENTS = r.agents;
                                w.ISMASINA = r.masina;
                                w.ISAPMAKSVEIDS = r.apmVeids;
                                if (r.apmDat.isValid()) w.APMAKS_DAT = r.apmDat;
                                w.APMAKS_DOK = r.apmDok;
                                w.APMAKS_SUM = r.apmSumma;
                                if (r.apmLidz.isValid()) w.APM_LIDZ = r.apmLidz;
                                w.PVN_REVERSS = r.pvnReverss;
                                w.NELEGALIZ = r.nelegaliz;
                                w.DATUMS = datums;
                                w.NR_PAVADZ = n.nr;
                                w.PZ_SERIJA = n.serija;
                                w.PASUT_NR = r.nr;
                                w.BANK_NR = r.rekvizitiNo;
                                w.PZSANEMPERS = r.sanemPersona;
                                w.KOMENTARS = r.komentars;
                                w.INTRA_DARV = darijums;
                                w.DAT_ATKR =
                                    !r.piegade.isValid() || r.piegade < Datums1970 ? datums : r.piegade;
                                // Keys up to 1 stand for no separate delivery place, and the
                                // address fields are then left alone.
                                if (r.klStrv > 1) {
                                    w.ISKLSTRV = r.klStrv;
                                    w.ADRESEFREE = db::scalar<QString>(
                                        c, QStringLiteral("SELECT ADRESE FROM N_KL_STRV WHERE ISN = :ISN"),
                                        {{"ISN", r.klStrv}});
                                }
                                w.OperacijuPiezimes = QStringLiteral("IZRAKST.VISU P/Z NO O_PASPAV");
                                galva = w.O_PAVOUTInsert();
                                if (galva <= 0) throw core::Error(QString()); // told by the writer
                                PasutijumaPiesaistesUzPavadzimi(c, r.pasutijums, galva);
                            }
                            w.ISPAVOUT = galva;
                            w.ISPRECE = r.prece;
                            w.ARTIKULS.clear();
                            w.ARTIKULS2.clear();
                            w.ISSERTIF = r.sertifikats;
                            w.ISPRECAGENTS = r.precAgents;
                            w.CENA = r.cena;
                            w.VARAIZVIETOT = r.varAizvietot;
                            // The smaller of the open quantity and the stock. With 6 open and 4 in
                            // stock the waybill gets 4, and the order line goes from 4 released to
                            // 8 of 10, so 2 stay open for a later run.
                            w.DAUDZUMS = atvertais < ir ? atvertais : ir;
                            w.ATLAIDE = r.atlaide;
                            w.PRECKOMENT = r.piezimes;
                            w.KustetAtlikumu = true;
                            w.OperacijuPiezimes = QStringLiteral("IZRAKST.VISU P/Z NO O_PASPRC");
                            w.O_PRCOUTInsert();
                            if (w.RindasISN <= 0) continue; // refused alone: its order line stays open
                            // Taken off at once so that a further line of the same good sees the
                            // rest: with 5 in stock and 4 taken here, the next line can get 1.
                            atlikumi.panemt({r.prece, r.nodala}, w.DAUDZUMS);
                            AtzimetPasutijumaRindu(c, r.isn, atkr + w.DAUDZUMS, datums, w.RindasISN);
                            // Done once for each waybill, after its first written line, as it
                            // needs the header's key.
                            if (skaits++ == 0) IeliekNodalasKontejumus(c, galva);
                        }
                        // No row could be delivered, so there is nothing to save. The key stays 0
                        // and the rows up to `beigas` are passed over.
                        if (galva == 0) return;
                        w.Saglabat();
                        // Checked after Saglabat but still inside the retried save, so an error
                        // raised here undoes the lines, the order's released quantities and the
                        // number together.
                        CheckIzrUDF(c, galva); // a mismatch undoes this waybill alone
                    });
                    break;
                } catch (const Platak&) {
                }
        } catch (const core::Error& e) {
            // inside a caller's unit retried whole a held row goes up to it, which may yet save it all
            if (db::RetryScope::active() && dynamic_cast<const rakstitaji::Konflikts*>(&e)) throw;
            // the waybill is undone whole; its rows are passed over and the run goes on
            if (!e.message().isEmpty()) zinot(e.message());
            galva = 0;
        }
        // An error at the very first row leaves `beigas` where it began. Stepping over that row
        // keeps the run from trying it again without end.
        if (beigas == i) ++beigas;
        i = beigas;
        if (galva > 0) {
            rez.pavadzimes.push_back(galva);
            // The running number moves on here, after the save, and not where it was drawn.
            sakums = nakamais;
        }
    }

    if (!p.kluss) {
        // Looks for one line of the order with more approved than released, which remains when
        // stock fell short or a line was refused. One hit is enough for the message.
        const int atverta = db::scalar<int>(
            c,
            QStringLiteral(
                "SELECT FIRST 1 ISN FROM O_PASPRC WHERE ISPASPAV = :H AND APSTIPRIN_DAUDZ > ATKR_DAUDZ"),
            {{"H", p.pasutijums}});
        if (atverta > 0 && s.pietruka) s.pietruka(p.pasutijums);
    }
    if (s.paradaApstiprinajums) s.paradaApstiprinajums(p.pasutijums);
    // The callback gets the last saved waybill, or 0 when the run saved none.
    if (!p.kluss && pakomats == 1 && s.pakomats)
        s.pakomats(rez.pavadzimes.empty() ? 0 : rez.pavadzimes.back());

    // `sakums` is filled for choices 0 and 2 alone. When no waybill was saved, the typed start
    // number itself is kept.
    if (sakums) saglabatSakumu(num, *sakums);
    return rez;
}

// Copies the order's header into a new waybill, writes no lines and leaves the order's quantities
// as they are. Returns the new key, or 0 when the order does not exist, the client is barred, the
// numbering cannot be used or the save fails. In the last three cases any reason is told through
// `zin`.
int IzrakstPZGalva(db::Connection& c, const Lietotajs& lietotajs, int pasutijums,
                   const QString& darijumaVeids, const std::function<PZNumeracija()>& numuri,
                   const PZZinojums& zin) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    const auto zinot = [&](const QString& t) {
        if (zin) zin(t);
    };
    db::Query h(
        c, QStringLiteral("SELECT P.ISNODALA, P.ISKLIENT, P.ISAGENTS, P.ISMASINA, P.ISAPMAKSVEIDS, "
                          "P.DATUMS, P.DAT_PIEGADE, P.NR_PAVADZ, P.PZ_SERIJA, P.KOMENTARS, P.ISKLSTRV, "
                          "P.NELEGALIZ, K.BANKNR, K.SANEMPERSONA, K.NELAUT_IZRAKSTIT FROM O_PASPAV P LEFT "
                          "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
    h.setParam(u"ISN", pasutijums);
    h.open();
    if (h.eof()) return 0;
    if (h.field(u"NELAUT_IZRAKSTIT").asString().trimmed() == QLatin1String("T")) {
        zinot(TranslateLine(QStringLiteral("PasutApstiprinPirc"), QStringLiteral("MakeIzrakstPZ1"),
                            QStringLiteral("Šim klientam pavadzīmi izrakstīt nedrīkst !!!")));
        return 0;
    }
    PZNumeracija num;
    if (numuri) num = numuri();
    // pieskirtNumuru compares this flag with exactly T, so it is normalised here the same way as
    // lasitRindas does it.
    const QString nelegaliz = h.field(u"NELEGALIZ").asString().trimmed() == QLatin1String("T")
                                  ? QStringLiteral("T")
                                  : QStringLiteral("F");
    const QString nr = h.field(u"NR_PAVADZ").asString(), pzSerija = h.field(u"PZ_SERIJA").asString();
    const int nodala = h.field(u"ISNODALA").asInt();
    std::optional<qint64> sakums;
    if (!sakumaNumurs(num, sakums, zin)) return 0;
    if (num.izvele == 3 || num.izvele == 4) {
        const QString k = nodaluNumuruParbaude(c, num.izvele, {nodala});
        if (!k.isEmpty()) {
            zinot(k);
            return 0;
        }
    }
    std::optional<qint64> nakamais;
    int galva = 0;
    try {
        rakstitaji::SaglabatAtkartojot(c, [&] {
            // Set again at each attempt, so a repeated save draws the same number as the first one
            // did. A department counter needs no such reset, as its step is undone with the failed
            // attempt.
            nakamais = sakums;
            const Numurs n = pieskirtNumuru(c, num, nakamais, nelegaliz, nr, pzSerija, nodala);
            TO_prcoutTable w(c, lietotajs);
            w.SaglabatCenu = true;
            const QDate datums = h.field(u"DATUMS").asDate();
            const QDate piegade = h.field(u"DAT_PIEGADE").asDate();
            w.ISNODALA = nodala;
            w.ISKLIENT = h.field(u"ISKLIENT").asInt();
            w.ISAGENTS = h.field(u"ISAGENTS").asInt();
            w.ISMASINA = h.field(u"ISMASINA").asInt();
            w.ISAPMAKSVEIDS = h.field(u"ISAPMAKSVEIDS").asInt();
            w.NELEGALIZ = nelegaliz;
            w.DATUMS = datums;
            w.NR_PAVADZ = n.nr;
            w.PZ_SERIJA = n.serija;
            w.PASUT_NR = nr;
            // Here the number comes from the client's card, while MakeIzrakstPZ takes it from the
            // order's REKVIZITIFROM.
            w.BANK_NR = h.field(u"BANKNR").asInt();
            w.PZSANEMPERS = h.field(u"SANEMPERSONA").asString();
            w.KOMENTARS = h.field(u"KOMENTARS").asString();
            w.INTRA_DARV = darijumaVeids.isEmpty() ? QStringLiteral("Preču piegāde") : darijumaVeids;
            w.DAT_ATKR = !piegade.isValid() || piegade < Datums1970 ? datums : piegade;
            const int strv = h.field(u"ISKLSTRV").asInt();
            if (strv > 1) {
                w.ISKLSTRV = strv;
                w.ADRESEFREE = db::scalar<QString>(
                    c, QStringLiteral("SELECT ADRESE FROM N_KL_STRV WHERE ISN = :ISN"), {{"ISN", strv}});
            }
            w.OperacijuPiezimes = QStringLiteral("IZRAKST.VISU P/Z NO O_PASPAV");
            galva = w.O_PAVOUTInsert();
            // The error without text leaves the save and undoes it. The handler below shows no
            // message for an empty text and returns 0.
            if (galva <= 0) throw core::Error(QString());
            w.Saglabat();
            CheckIzrUDF(c, galva);
        });
    } catch (const core::Error& e) {
        if (!e.message().isEmpty()) zinot(e.message());
        return 0;
    }
    // Reached after a successful save, so the kept start number moves on just when a waybill has
    // used it. `nakamais` was copied from `sakums` and therefore holds a value whenever `sakums`
    // does.
    if (sakums) saglabatSakumu(num, *nakamais);
    return galva;
}
