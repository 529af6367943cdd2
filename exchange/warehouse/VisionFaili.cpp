/*
 * Reads the report files a warehouse system leaves under DATA/OUT and turns their records into
 * inventory acts, transfer waybills, receipts and invoices. SanemtVision drives the run: it takes
 * the kinds in a set order, parses a file completely, then hands the records to one Lasitajs
 * inside a retried save scope, and deletes the file only after the commit. A record of name and
 * SHA-256 digest, written in that same scope, keeps a file whose deletion failed from being booked
 * twice. Invoices made from web orders are collected in the shared result, and WebApstiprinajumi
 * turns such keys into confirmation XML.
 */
#include "exchange/warehouse/VisionFaili.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/RakstitajuTiesibas.h"
#include "exchange/warehouse/VisionLasitaji.h"
#include "platform/core/FileLimits.h"

#include "common/aprekini/KlprecInfo.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/TekstaFails.h"
#include "common/output/ERekins.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "documents/atlikumi/AktaDati.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <map>

namespace {

// Stored beside the file name and digest in O_NOLIKTAVAS_FAILI; changing it would make files
// recorded earlier look unread.
const QString kAvots = QStringLiteral("VISION");
const QString kVisionDarbs = QStringLiteral("NOLIKTAVA_VISION");

// Hex text of the SHA-256 of the raw bytes, so a file that returns under the same name with even
// one byte changed counts as a new one.
QString Digests(const QByteArray& saturs) {
    return QString::fromLatin1(QCryptographicHash::hash(saturs, QCryptographicHash::Sha256).toHex());
}

struct Vieta {
    QString fails;
    int rinda = 0;
    core::OuterPlace place() const { return {fails, rinda}; }
};

// The goods found for an article. `isn` stays 0 when nothing was looked up, and the readers write
// a document line only for keys above 1.
struct Prece {
    int isn = 0;
    double pardCena1 = 0;
};

// An article of the record against every article column of the goods; an empty field finds nothing.
Prece AtrastPreci(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                  const QString& artikuls) {
    // The default result has key 0, which fails the `isn > 1` test before any line insert.
    if (artikuls.trimmed().isEmpty()) return {};
    TN_KlprecInfo p(c, l, f, artikuls, 1);
    return {p.ISN, p.PARDCENA1};
}

// An adjustment reason: its code in the file, the direction of the transfer and the comment put on
// the waybill line. The comments hold Latvian letters as UTF-8 bytes, so they must go through
// QString::fromUtf8.
struct AdIemesls {
    const char* kods;
    bool ienak; // into the warehouse from the department of lost and found goods
    const char* komentars;
};
// AD matches these codes exactly, upper case included, and skips a record whose code is not
// listed. "AF" moves goods from `zudumi` to `noliktava`, "AM" from `noliktava` to `zudumi`.
const AdIemesls kIemesli[] = {
    {"AF", true, "Prece atrasta"},
    {"AM", false, "Prece pazaudēta"},
    {"AB", false, "Norakstīts - brāķēts"},
    {"AV", false, "Norakstīts - zagšana"},
    {"AK", false, "Norakstīts - cits veids"},
    {"GK", false, "Fabrikas defekts"},
    {"NB", false, "Ne fabrikas defekts"},
    {"PR", false, "Zovade izdošana"},
    {"PP", true, "Zovade saņemšana"},
};

// One order by its number with its lines, the header values from its first line.
struct Pasutijums {
    // `isn` is the key of the order's line, which AtjaunotAtkrauto updates; `prece` is the goods
    // key it is looked up by.
    struct Rinda {
        int isn = 0, prece = 0;
        double cena = 0, atlaide = 0;
    };
    // `isn` 0 means that no order was found. `veids` 3 sends the order down the transfer path in
    // FC and DR; other values lead to a receipt or an invoice.
    int isn = 0, klients = 0, strv = 0, agents = 0, nodala = 0, nodalaUz = 0, masina = 0, apmaksa = 0,
        veids = 0;
    QDate apmLidz;
    double pvn = 0;
    QString adrese, komentars;
    QList<Rinda> rindas;
    // When the goods stand on two lines the one with the lower key wins, as the query sorts by
    // R.ISN. The pointer leads into `rindas`, so it is good only while this order lives and its
    // list is not changed.
    const Rinda* rinda(int prece) const {
        for (const Rinda& r : rindas)
            if (r.prece == prece) return &r;
        return nullptr;
    }
};

// The inner join means that an order without lines is not found either. The CAST gives the
// parameter a width of its own: otherwise Firebird takes it from the column, and an overlong
// number from a file would raise a truncation error instead of finding nothing.
Pasutijums AtvertPasutijumu(db::Connection& c, const QString& numurs) {
    Pasutijums p;
    db::Query q(
        c, QStringLiteral(
               "SELECT P.ISN, P.ISKLIENT, P.ISKLSTRV, P.ISAGENTS, P.ISNODALA, R.ISPRECE, R.CENA, R.ATLAIDE, "
               "R.ISN AS ISPASPRC, K.SUBSCRIBE_MAIL, P.PIEGADPIRCEJS, P.ISNODALAUZ, P.ISMASINA, "
               "P.ISAPMAKSVEIDS, P.APM_LIDZ, P.PVNSUMMA, P.KOMENTARS FROM O_PASPAV P JOIN O_PASPRC R ON "
               "R.ISPASPAV = P.ISN LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.NR_PAVADZ = "
               "CAST(:NR AS VARCHAR(1000)) ORDER BY P.ISN, R.ISN"));
    q.setParam(u"NR", numurs);
    for (q.open(); !q.eof(); q.next()) {
        // Runs on the first row only, as `isn` is set here; later rows repeat the same header
        // values and just add a line.
        if (p.isn == 0) {
            p.isn = q.field(u"ISN").asInt();
            p.klients = q.field(u"ISKLIENT").asInt();
            p.strv = q.field(u"ISKLSTRV").asInt();
            p.agents = q.field(u"ISAGENTS").asInt();
            p.nodala = q.field(u"ISNODALA").asInt();
            p.adrese = q.field(u"SUBSCRIBE_MAIL").asString().trimmed();
            p.veids = q.field(u"PIEGADPIRCEJS").asInt();
            p.nodalaUz = q.field(u"ISNODALAUZ").asInt();
            p.masina = q.field(u"ISMASINA").asInt();
            p.apmaksa = q.field(u"ISAPMAKSVEIDS").asInt();
            // A missing payment date is replaced here, so the documents made from the order get a
            // date value and not a null one.
            p.apmLidz =
                q.field(u"APM_LIDZ").isNull() ? rakstitaji::Datums1900() : q.field(u"APM_LIDZ").asDate();
            p.pvn = q.field(u"PVNSUMMA").asDouble();
            p.komentars = q.field(u"KOMENTARS").asString();
        } else if (q.field(u"ISN").asInt() != p.isn) {
            // Rows are sorted by the order's key first, so once the key changes no row of the
            // first order can follow. With orders 10 and 12 under one number, only the lines of 10
            // are taken.
            break; // a second order under the same number: the first one's lines only
        }
        p.rindas << Pasutijums::Rinda{q.field(u"ISPASPRC").asInt(), q.field(u"ISPRECE").asInt(),
                                      q.field(u"CENA").asDouble(), q.field(u"ATLAIDE").asDouble()};
    }
    return p;
}

// A goods return found by its document number; `isn` 0 means there is none.
struct Atgriesana {
    int isn = 0, klients = 0;
};

// With several returns under one number the lowest key is taken, so repeated runs pick the same
// one.
Atgriesana AtvertAtgriesanu(db::Connection& c, const QString& numurs) {
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, ISKLIENT FROM O_ATGPAV WHERE NR_PAVADZ = CAST(:NR AS "
                                  "VARCHAR(1000)) ORDER BY ISN"));
    q.setParam(u"NR", numurs);
    q.open();
    if (q.eof()) return {};
    return {q.field(0).asInt(), q.field(1).asInt()};
}

// Sets a fixed value rather than counting, so several records of one return may call it again
// without further effect.
void AtzimetAtgriesanu(db::Connection& c, const Lietotajs& l, int atgriesana) {
    PrasitTiesibas(l, RakstitajaVeids::Atgriezsana, Darbiba::Labot);
    db::Query q(c, QStringLiteral("UPDATE O_ATGPAV SET FTP_STATUSS = 2 WHERE ISN = :ISN"));
    q.setParam(u"ISN", atgriesana);
    q.exec();
}

// The newest handled quantity over the order line. Another workstation may hold the line for a
// moment: its lock conflict goes up to the file's retry, which undoes the whole file before it pauses,
// so nothing the file wrote waits here with it.
void AtjaunotAtkrauto(db::Connection& c, const Lietotajs& l, int rinda, double daudzums) {
    // The quantity replaces the old one and is not added: records of 5 and then 3 for the same
    // line leave 3.
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    try {
        db::Query q(c, QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = :D WHERE ISN = :ISN"));
        q.setParam(u"D", daudzums).setParam(u"ISN", rinda);
        q.exec();
    } catch (const db::Error& e) {
        // Rethrown with its type intact, because the retry around the file has to recognise a lock
        // conflict; wrapped in core::Error like the other failures it would end the run instead of
        // starting a new attempt.
        if (e.isLockConflict()) throw;
        throw core::Error(QStringLiteral("Neizdevās atjaunot pasūtījumā atkrauto !!! ") + e.message());
    }
}

bool IrWebPasutijums(const QString& komentars) {
    // the shops' imports write the comment without the long vowels, older orders with them
    return komentars == QStringLiteral("NO WWW PASŪTĪJUMA") ||
           komentars == QStringLiteral("NO WWW PASUTIJUMA");
}

// A writer's document that stayed without a key was refused and reported by the writer: the file
// must not go on as though it were written.
void Parbaudit(int atslega, const Vieta& v) {
    // The exception leaves the save scope before its commit, so the documents already written from
    // the same file are undone too, and the file stays in the folder.
    if (atslega <= 0)
        throw core::Error(core::outerLineMessage(v.place(), QStringLiteral("dokumentu neizdevās ierakstīt")));
}

// Books parsed records, one method per file kind. One object serves the whole run and holds
// references to the caller's connection, settings and result, so it must not outlive SanemtVision.
// The methods neither commit nor retry: both belong to the caller, and they may run again from the
// first record after a conflict.
class Lasitajs {
public:
    Lasitajs(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const VisionIestatijumi& i,
             const std::function<void(const QString&)>& statuss, VisionIznakums& iznakums)
        : m_c(c), m_l(l), m_f(f), m_i(i), m_statuss(statuss), m_iznakums(iznakums) {}

    void IR(const std::vector<VisionAtlikums>& ieraksti, Vieta v);
    void AD(const std::vector<VisionKorekcija>& ieraksti, Vieta v);
    void FC(const std::vector<VisionSanemsana>& ieraksti, Vieta v);
    // The last order of the file with its client's address.
    VisionPiegade DR(const std::vector<VisionIzsutisana>& ieraksti, Vieta v);

private:
    // Calling an empty std::function throws, so a caller that gave no listener is passed over
    // here.
    void statuss(const QString& t) const {
        if (m_statuss) m_statuss(t);
    }
    void navPreces(const QString& artikuls) const {
        statuss(QStringLiteral("Pasūtījumā nebija prece ") + artikuls.simplified().remove(u' ') +
                QStringLiteral(", nepievienoju"));
    }
    // A transfer order's waybill, found by its departments and number or made, and its line of the
    // goods (the order's price as the sale price when `pardCena`, else as the price); the order's line
    // of the goods, or none (told) when the order lacks them.
    const Pasutijums::Rinda* Parvietosana(const Pasutijums& p, const QString& numurs, const QDate& datums,
                                          bool arMasinu, const Prece& prece, const QString& artikuls,
                                          double daudzums, bool pardCena, const Vieta& v);
    // Apart from the copied listener these are references. `m_iznakums` is the very object
    // SanemtVision returns and trims between attempts.
    db::Connection& m_c;
    const Lietotajs& m_l;
    const FirmasIestatijumi& m_f;
    const VisionIestatijumi& m_i;
    std::function<void(const QString&)> m_statuss;
    VisionIznakums& m_iznakums;
};

// Finds or makes the act of each record's day, adds a line per counted quantity, and sets the
// stock only after the last record, when the acts are complete.
void Lasitajs::IR(const std::vector<VisionAtlikums>& ieraksti, Vieta v) {
    // the counted balances go into acts and their lines: a new act or a new line of one
    PrasitTiesibas(m_l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    // Keyed by act, so an act that many records share is applied once in the loop at the end.
    std::map<int, int> akti; // act -> its department
    for (const VisionAtlikums& r : ieraksti) {
        v.rinda = r.rinda;
        const QDate& datums = r.datums;
        int akts = 0, aktaNodala = 0;
        {
            // The day alone decides: the first act of that date is used whatever its department or
            // number, and its own department is kept for the stock step.
            db::Query q(m_c,
                        QStringLiteral(
                            "SELECT FIRST 1 ISN, ISNODALA FROM O_PRATL_PAV WHERE DATUMS = :D ORDER BY ISN"));
            q.setParam(u"D", datums);
            q.open();
            if (!q.eof()) {
                akts = q.field(0).asInt();
                aktaNodala = q.field(1).asInt();
            }
        }
        if (akts == 0) {
            aktaNodala = m_i.nodala;
            // The department is needed only for a new act, so a run without one still works for
            // days that already have an act. The check precedes the insert, and the message names
            // the record's line.
            if (m_i.nodala <= 0)
                throw core::Error(core::outerLineMessage(
                    v.place(), QStringLiteral("nav izvēlēta nodaļa, kurā izveidot inventarizācijas aktu")));
            akts = rakstitaji::Ievietot(m_c, QStringLiteral("O_PRATL_PAV"),
                                        {{"ISNODALA", m_i.nodala},
                                         {"DATUMS", datums},
                                         {"NR_PAVADZ", QStringLiteral("VISION")},
                                         {"IEVDAT", core::now()},
                                         {"IEVKODS", rakstitaji::AuditaVards(m_l)}});
        }
        // Noted even if the record adds no line, so an act found or made here has its stock set in
        // any case.
        akti[akts] = aktaNodala;
        const Prece p = AtrastPreci(m_c, m_l, m_f, r.artikuls);
        for (double d : r.daudzumi) {
            // Zero and negative counts and unknown goods are dropped without a message. Quantities
            // 4, 0 and 2 give two lines, of 4 and of 2; they are not summed here.
            if (d <= 0 || p.isn <= 1) continue;
            rakstitaji::Ievietot(m_c, QStringLiteral("O_PRATL_PRC"),
                                 {{"ISPRATLPAV", akts},
                                  {"ISPRECE", p.isn},
                                  {"DAUDZUMS", d},
                                  {"PARD_CENA", p.pardCena1},
                                  {"ISSERTIF", 1},
                                  {"IEVDAT", core::now()},
                                  {"IEVKODS", rakstitaji::AuditaVards(m_l)}});
        }
    }
    // a counted balance is the department's stock from its day on, as when a clerk saves the act
    for (const auto& [akts, nodala] : akti)
        atlikumi::IestatitAktaAtlikumus(m_c, akts, nodala);
}

// Books each adjustment as a transfer between the warehouse and the `zudumi` department, with one
// waybill per record and at most one line on it.
void Lasitajs::AD(const std::vector<VisionKorekcija>& ieraksti, Vieta v) {
    for (const VisionKorekcija& r : ieraksti) {
        v.rinda = r.rinda;
        const QString& numurs = r.numurs;
        const QString& kods = r.kods;
        const QDate& datums = r.datums;
        const double daudzums = r.daudzums;
        // Looks at the date and number in any departments. Waybills written earlier in this same
        // scope count too, so a later record with the same number and date is skipped.
        if (db::scalar<int>(
                m_c,
                QStringLiteral("SELECT COUNT(*) FROM O_PARPAV WHERE DATUMS = :D AND NR_PAVADZ = CAST(:NR "
                               "AS VARCHAR(1000))"),
                {{QStringLiteral("D"), datums}, {QStringLiteral("NR"), numurs}}) > 0)
            continue;
        const AdIemesls* iemesls = nullptr;
        for (const AdIemesls& i : kIemesli)
            if (kods == QLatin1String(i.kods)) iemesls = &i;
        // An unknown reason gives no direction for the transfer, so the record is reported and
        // left out while the rest of the file goes on.
        if (!iemesls) {
            statuss(
                QStringLiteral("Nezināms korekcijas iemesls '%1' korekcijā Nr %2, nelasu").arg(kods, numurs));
            continue;
        }
        TO_parpavTable w(m_c, m_l);
        w.ISNODALANO = iemesls->ienak ? m_i.zudumi : m_i.noliktava;
        w.ISNODALAUZ = iemesls->ienak ? m_i.noliktava : m_i.zudumi;
        // The second test for a repeat: the same number between the same two departments, now
        // without asking for the date. The departments must be assigned first, as they are part of
        // the search.
        if (w.AtrastPavadzimi(w.ISNODALANO, w.ISNODALAUZ, numurs) > 0) continue;
        w.NR_PAVADZ = numurs;
        w.PASUT_NR = numurs;
        w.DATUMS = datums;
        w.O_PARPAVInsert();
        Parbaudit(w.ISPARVPAV, v);
        const Prece p = AtrastPreci(m_c, m_l, m_f, r.artikuls);
        // With unknown goods or a quantity of 0 the waybill remains without a line, and so the
        // next reading finds its number and skips it.
        if (daudzums > 0 && p.isn > 1 && w.AtrastRindu(p.isn) == 0) {
            w.ISPRECE = p.isn;
            w.CENA = 0;
            w.DAUDZUMS = daudzums;
            w.PRECKOMENT = QString::fromUtf8(iemesls->komentars);
            w.KustetAtlikumu = true;
            w.O_PARPRCInsert();
            Parbaudit(w.RindasISN, v);
        }
        w.Saglabat();
    }
}

// Shared by FC and DR for orders with `veids` 3. The result points into `p`, so the caller must
// keep the order alive while using it. Null means that the user was already told and the waybill
// saved, leaving the caller just to skip the record.
const Pasutijums::Rinda* Lasitajs::Parvietosana(const Pasutijums& p, const QString& numurs,
                                                const QDate& datums, bool arMasinu, const Prece& prece,
                                                const QString& artikuls, double daudzums, bool pardCena,
                                                const Vieta& v) {
    TO_parpavTable w(m_c, m_l);
    // The first record of an order makes the waybill, and later ones with the same number and
    // departments join it.
    if (w.AtrastPavadzimi(p.nodala, p.nodalaUz, numurs) == 0) {
        w.ISNODALANO = p.nodala;
        w.ISNODALAUZ = p.nodalaUz;
        if (arMasinu) w.ISMASINA = p.masina;
        w.NR_PAVADZ = numurs;
        w.PASUT_NR = numurs;
        w.DARIJUMAVEIDS = QStringLiteral("Piegāde un pārvietošana");
        w.DATUMS = datums;
        w.O_PARPAVInsert();
        Parbaudit(w.ISPARVPAV, v);
    }
    const Pasutijums::Rinda* pr = p.rinda(prece.isn);
    if (!pr) {
        navPreces(artikuls);
        w.Saglabat();
        return nullptr;
    }
    // Goods already on the waybill get no second line and their quantity there is left alone. The
    // order's line is still returned, so the caller updates its handled quantity.
    if (w.AtrastRindu(prece.isn) == 0 && daudzums > 0 && prece.isn > 1) {
        // Set again because on the path where the waybill was found, nothing above has assigned
        // these fields.
        w.ISNODALANO = p.nodala;
        w.ISNODALAUZ = p.nodalaUz;
        w.DATUMS = datums;
        w.ISPRECE = prece.isn;
        (pardCena ? w.PARD_CENA : w.CENA) = pr->cena;
        w.DAUDZUMS = daudzums;
        w.KustetAtlikumu = true;
        w.O_PARPRCInsert();
        Parbaudit(w.RindasISN, v);
    }
    w.Saglabat();
    return pr;
}

// A record is taken first as a goods return, then as a transfer when the order's `veids` is 3,
// else as a supplier receipt. Records that are not finished or match nothing are reported and
// skipped without stopping the file.
void Lasitajs::FC(const std::vector<VisionSanemsana>& ieraksti, Vieta v) {
    for (const VisionSanemsana& r : ieraksti) {
        v.rinda = r.rinda;
        const QString& numurs = r.numurs;
        if (!r.izpildits) {
            statuss(QStringLiteral("Nelasu, jo statuss nav P"));
            continue;
        }
        const Pasutijums p = AtvertPasutijumu(m_c, numurs);
        const Atgriesana a = AtvertAtgriesanu(m_c, numurs);
        // The number must belong to a return of the same client as the order. A return of another
        // client is ignored, and the record goes on as an ordinary order.
        if (a.isn > 0 && a.klients == p.klients) {
            AtzimetAtgriesanu(m_c, m_l, a.isn);
            statuss(QStringLiteral("Atrasta atgriešana no pasūtījuma Nr ") + numurs +
                    QStringLiteral(", atjaunoju atgriešanas statusu"));
            continue;
        }
        if (p.isn <= 0) {
            statuss(QStringLiteral("Nelasu, jo nav atrasts pasūtījums/atgriešana ") + numurs);
            continue;
        }
        const QDate& sanemts = r.sanemts;
        const QDate& pavadzime = r.pavadzime;
        const QString& artikuls = r.artikuls;
        const double daudzums = r.daudzums;
        const Prece prece = AtrastPreci(m_c, m_l, m_f, artikuls);
        if (p.veids == 3) {
            const Pasutijums::Rinda* pr =
                Parvietosana(p, numurs, sanemts, true, prece, artikuls, daudzums, true, v);
            // Parvietosana has already reported the missing goods.
            if (!pr) continue;
            AtjaunotAtkrauto(m_c, m_l, pr->isn, daudzums);
        } else {
            TO_preceTable w(m_c, m_l, m_f);
            w.PASUT_NR = numurs;
            // Searched by client and number, so the records of one order gather on one receipt,
            // also when they come from different files.
            if (w.AtrastPavadzimi(p.klients, numurs) == 0) {
                w.ISKLIENT = p.klients;
                w.ISAGENTS = p.agents;
                w.ISNODALA = p.nodala;
                w.APM_LIDZ = p.apmLidz;
                w.NR_PAVADZ = numurs;
                w.DAT_SANEM = sanemts;
                w.DAT_PAVADZ = pavadzime;
                w.O_PAVADZInsert();
                Parbaudit(w.ISPAVADZ, v);
            }
            const Pasutijums::Rinda* pr = p.rinda(prece.isn);
            if (!pr) {
                navPreces(artikuls);
                // The receipt is saved without this line: one article missing from the order does
                // not hold back the others.
                w.Saglabat();
                continue;
            }
            if (w.AtrastRindu(prece.isn) == 0 && daudzums > 0 && prece.isn > 1) {
                w.ISPRECE = prece.isn;
                w.CENA = pr->cena;
                w.DAUDZUMS = daudzums;
                w.KustetAtlikumu = true;
                w.O_PRECEInsert();
                Parbaudit(w.RindasISN, v);
            }
            w.Saglabat();
            // Reached also when the receipt already had the goods or the quantity is 0, so the
            // order line then takes this record's quantity although no document line was added.
            AtjaunotAtkrauto(m_c, m_l, pr->isn, daudzums);
        }
    }
}

// Differs from FC in three ways: a return is accepted by number alone, without comparing clients;
// transfers get no ISMASINA; and other orders become invoices that carry the line's discount.
VisionPiegade Lasitajs::DR(const std::vector<VisionIzsutisana>& ieraksti, Vieta v) {
    VisionPiegade pedejais;
    for (const VisionIzsutisana& r : ieraksti) {
        v.rinda = r.rinda;
        const QString& numurs = r.numurs;
        if (!r.izpildits) {
            statuss(QStringLiteral("Nelasu, jo statuss nav PU"));
            continue;
        }
        // Looked up before the order, so when a return and an order share a number the return wins
        // and no invoice is made.
        if (const Atgriesana a = AtvertAtgriesanu(m_c, numurs); a.isn > 0) {
            AtzimetAtgriesanu(m_c, m_l, a.isn);
            continue;
        }
        const Pasutijums p = AtvertPasutijumu(m_c, numurs);
        if (p.isn <= 0) {
            statuss(QStringLiteral("Nelasu, jo nav atrasts pasūtījums/atgriešana ") + numurs);
            continue;
        }
        // Set before the goods are checked, so an order counts even if its article is missing.
        // Each order overwrites the one before: a file with orders A and then B reports B alone to
        // `piegade`.
        pedejais = {p.isn, numurs, p.adrese};
        const QDate& datums = r.datums;
        const QString& artikuls = r.artikuls;
        const double daudzums = r.daudzums;
        const Prece prece = AtrastPreci(m_c, m_l, m_f, artikuls);
        // Found before the branch because both ways need it for the update at the end of the loop.
        // On the transfer path a non-null answer from Parvietosana proves it non-null, since both
        // search the same order for the same key.
        const Pasutijums::Rinda* pr = p.rinda(prece.isn);
        if (p.veids == 3) {
            if (!Parvietosana(p, numurs, datums, false, prece, artikuls, daudzums, false, v)) continue;
        } else {
            TO_prcoutTable w(m_c, m_l);
            // the order's price stands even when it is 0: the goods' own prices never replace it
            w.SaglabatCenu = true;
            w.PASUT_NR = numurs;
            if (w.AtrastPecPasutijuma(p.klients, numurs) > 0) {
                statuss(QStringLiteral("Izrakstīšanas galva no pasūtījuma ") + numurs +
                        QStringLiteral(" jau noformēta, neformējam otreiz galvu"));
            } else {
                w.ISKLIENT = p.klients;
                w.ISAGENTS = p.agents;
                w.ISNODALA = p.nodala;
                w.ISKLSTRV = p.strv;
                w.ISMASINA = p.masina;
                w.ISAPMAKSVEIDS = p.apmaksa;
                w.APM_LIDZ = p.apmLidz;
                // Chosen by the order's tax sum: 0 gives the text "11", while 21.00 gives the
                // delivery wording.
                w.INTRA_DARV = p.pvn == 0 ? QStringLiteral("11") : QStringLiteral("Preču piegāde");
                w.NR_PAVADZ = numurs;
                w.DATUMS = datums;
                w.O_PAVOUTInsert();
                Parbaudit(w.ISPAVOUT, v);
            }
            // One invoice may be met by many records, and the test keeps its key in the list once.
            // The key is noted for a found invoice as well as for a new one.
            if (IrWebPasutijums(p.komentars) && !m_iznakums.webPavadzimes.contains(w.ISPAVOUT))
                m_iznakums.webPavadzimes << w.ISPAVOUT;
            if (!pr) {
                navPreces(artikuls);
                w.Saglabat();
                continue;
            }
            if (w.AtrastRindu(prece.isn) == 0 && daudzums > 0 && prece.isn > 1) {
                w.ISPRECE = prece.isn;
                w.CENA = pr->cena;
                w.DAUDZUMS = daudzums;
                w.ATLAIDE = pr->atlaide;
                w.KustetAtlikumu = true;
                w.O_PRCOUTInsert();
                Parbaudit(w.RindasISN, v);
            }
            w.Saglabat();
        }
        AtjaunotAtkrauto(m_c, m_l, pr->isn, daudzums);
    }
    return pedejais;
}

} // namespace

// Source, name and content must all match. The same bytes under another name, or new bytes under
// the same name, are read as a new file.
bool FailsApstradats(db::Connection& c, const QString& avots, const QString& vards,
                     const QByteArray& saturs) {
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT COUNT(*) FROM O_NOLIKTAVAS_FAILI WHERE AVOTS = :A AND FAILS = :F "
                              "AND DIGESTS = :D"),
               {{QStringLiteral("A"), avots},
                {QStringLiteral("F"), vards},
                {QStringLiteral("D"), Digests(saturs)}}) > 0;
}

// Must run in the same save scope as the file's documents. Recorded earlier, a failed file would
// be lost; recorded later, a break in between would let it be booked again.
void AtzimetApstradatu(db::Connection& c, const Lietotajs& l, const QString& avots, const QString& vards,
                       const QByteArray& saturs) {
    db::Query q(
        c, QStringLiteral("INSERT INTO O_NOLIKTAVAS_FAILI (AVOTS, FAILS, DIGESTS, IZMERS, IEVDAT, IEVKODS) "
                          "VALUES (:A, :F, :D, :I, :T, :K)"));
    q.setParam(u"A", avots)
        .setParam(u"F", vards.left(255))
        .setParam(u"D", Digests(saturs))
        .setParam(u"I", int(saturs.size()))
        .setParam(u"T", core::now())
        .setParam(u"K", rakstitaji::AuditaVards(l));
    q.exec();
}

// An error ends the whole run. Files finished before it stay booked and deleted, while the failing
// one remains in the folder and is met again next time.
VisionIznakums SanemtVision(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                            const VisionIestatijumi& iestatijumi,
                            const std::function<void(const QString&)>& statuss,
                            const std::function<void(const VisionPiegade&)>& piegade, ui::IProgress& gaita) {
    VisionIznakums iznakums;
    const auto zinot = [&](const QString& t) {
        if (statuss) statuss(t);
    };
    const QDir izejosie(QDir(iestatijumi.mape).filePath(QStringLiteral("DATA/OUT")));
    // The empty setting is tested on its own because QDir takes an empty path as the current
    // directory, and a DATA/OUT there would be read by mistake.
    if (iestatijumi.mape.isEmpty() || !izejosie.exists()) return iznakums;
    // one workstation at a time reads the folder: two that met on one file would both find it not
    // yet recorded, and the second would meet the first's record as a raw engine error
    DarbaSledzene slegs(c, l.LietotajaVards, kVisionDarbs, QStringLiteral("VISION mapes ielasīšana"));
    Lasitajs lasitajs(c, l, f, iestatijumi, statuss, iznakums);
    // The order of this table is the order of work, so adjustments and receipts are booked before
    // dispatches. The first letters of the masks differ, and the switches below rely on that.
    const struct {
        const char* maska;
        const char* virsraksts;
        core::OuterFile veids;
    } veidi[] = {{"IR*", "Preču atlikumi no ", core::OuterFile::VisionBalances},
                 {"AD*", "Preču korekcijas no ", core::OuterFile::VisionAdjustments},
                 {"FC*", "Saņemšana/pārvietošana no ", core::OuterFile::VisionReceipts},
                 {"DR*", "Izrakstīšana/pārvietošana no ", core::OuterFile::VisionDispatches}};
    for (const auto& veids : veidi) {
        const QFileInfoList faili = izejosie.entryInfoList(
            {QLatin1String(veids.maska)}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& fi : faili) {
            // a stop falls between two files: each is taken in whole or stays for the next run
            gaita.tick();
            const QString cels = fi.absoluteFilePath();
            // the warehouse's flag files, and everything under a folder named so, stay as they are
            if (cels.contains(QLatin1String("FLG"))) continue;
            const QString vards = fi.fileName();
            const bool dr = veids.maska[0] == 'D';
            if (dr && fi.size() > kVisionDrMaksimums) {
                // too large to be a dispatch report: kept aside for a look rather than destroyed
                const QString malas = QDir(izejosie.filePath(QStringLiteral("../OUT_LIELI"))).absolutePath();
                QDir().mkpath(malas);
                QString merkis = QDir(malas).filePath(vards);
                // QFile::rename does not overwrite an existing file, so a free name is sought
                // first: "DR7.txt", then "DR7.txt.1", then "DR7.txt.2".
                for (int n = 1; QFileInfo::exists(merkis); ++n)
                    merkis = QDir(malas).filePath(QStringLiteral("%1.%2").arg(vards).arg(n));
                if (!QFile::rename(cels, merkis))
                    throw core::Error(QStringLiteral("Neizdevās pārvietot failu ") + cels +
                                      QStringLiteral(" uz ") + merkis);
                zinot(QStringLiteral("Izrakstīšana/pārvietošana - fails par lielu, pārvietots uz ") + merkis);
                continue;
            }
            // a report over its kind's size is refused before a byte is read, and stays
            const QByteArray saturs =
                core::readOuterFile(cels, veids.veids, QStringLiteral("Nevar nolasīt failu ") + cels);
            zinot(QString::fromUtf8(veids.virsraksts) + vards);
            // Stays empty for a file that was read before, so no delivery is announced a second
            // time.
            VisionPiegade pg;
            if (!FailsApstradats(c, kAvots, vards, saturs)) {
                // every record read and checked before the first is written
                const Vieta v{vards, 0};
                std::vector<VisionAtlikums> ir;
                std::vector<VisionKorekcija> ad;
                std::vector<VisionSanemsana> fc;
                std::vector<VisionIzsutisana> drIeraksti;
                switch (veids.maska[0]) {
                case 'I':
                    ir = LasitVisionIR(saturs, vards);
                    break;
                case 'A':
                    ad = LasitVisionAD(saturs, vards);
                    break;
                case 'F':
                    fc = LasitVisionFC(saturs, vards);
                    break;
                default:
                    drIeraksti = LasitVisionDR(saturs, vards);
                    break;
                }
                // the file is one unit, undone whole and read again when another workstation holds a
                // row of it (a stock row, an order line): what an attempt noted is set back before the next
                const qsizetype webBija = iznakums.webPavadzimes.size();
                rakstitaji::AtkartotPecKonflikta(c, [&] {
                    iznakums.webPavadzimes.resize(webBija);
                    pg = {};
                    // Opened inside the retried block, so each attempt has a scope of its own and
                    // a conflict undoes just that attempt.
                    db::SaveScope save(c);
                    switch (veids.maska[0]) {
                    case 'I':
                        lasitajs.IR(ir, v);
                        break;
                    case 'A':
                        lasitajs.AD(ad, v);
                        break;
                    case 'F':
                        lasitajs.FC(fc, v);
                        break;
                    default:
                        pg = lasitajs.DR(drIeraksti, v);
                        break;
                    }
                    AtzimetApstradatu(c, l, kAvots, vards, saturs);
                    save.commit();
                });
                // Called after the commit and outside the retry, so the listener hears of a
                // delivery once, and only when its documents are really stored.
                if (dr && pg.pasutijums > 0 && !pg.adrese.isEmpty() && piegade) piegade(pg);
            } else {
                zinot(QStringLiteral("Fails ") + vards + QStringLiteral(" jau ielasīts, tikai dzēšu"));
            }
            // A failed deletion is only reported: the record written above makes the next run skip
            // the content and try to delete the file again.
            if (!QFile::remove(cels)) zinot(QStringLiteral("Neizdevās izdzēst failu ") + cels);
            // Counts files read now and files found already read, even if deleting failed; flag
            // files and oversized reports set aside do not reach this line.
            ++iznakums.faili;
        }
    }
    return iznakums;
}

// One confirmation per invoice key, in the order given. An invoice without an order number or
// without lines gives no rows and so no document.
QList<WebApstiprinajums> WebApstiprinajumi(db::Connection& c, const QList<int>& pavadzimes) {
    QList<WebApstiprinajums> r;
    for (int pavadzime : pavadzimes) {
        db::Query q(
            c, QStringLiteral("SELECT P.DATUMS, P.PASUT_NR, P.ISKLIENT, R.ISPRECE, R.CENA, R.DAUDZUMS FROM "
                              "O_PRCOUT R JOIN O_PAVOUT P ON P.ISN = R.ISPAVOUT WHERE P.ISN = :ISN AND "
                              "COALESCE(P.PASUT_NR, '') <> '' ORDER BY R.ISN"));
        q.setParam(u"ISN", pavadzime);
        QStringList rindas;
        QString numurs;
        for (q.open(); !q.eof(); q.next()) {
            // The opening part needs the invoice's values, which come with each row, so it is
            // built once from the first. The time of day is a fixed text; only the date is the
            // invoice's.
            if (rindas.isEmpty()) {
                numurs = q.field(1).asString();
                const QString datums =
                    q.field(0).asDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 9:21:11");
                rindas << QStringLiteral("<?xml version='1.0' encoding='Windows-1257'?>")
                       << QStringLiteral("<pasutijumi date='") + datums + QStringLiteral("'>")
                       << QStringLiteral("\t<basket>")
                       << QStringLiteral("\t\t<id>") + numurs + QStringLiteral("</id>")
                       << QStringLiteral("\t\t<id_user>%1</id_user>").arg(q.field(2).asInt())
                       << QStringLiteral("\t\t<date>") + datums + QStringLiteral("</date>");
            }
            rindas << QStringLiteral("\t\t<goods>")
                   << QStringLiteral("\t\t\t<id>%1</id>").arg(q.field(3).asInt())
                   << QStringLiteral("\t\t\t<price>") + core::format(u"%.2f", {q.field(4).asDouble()}) +
                          QStringLiteral("</price>")
                   << QStringLiteral("\t\t\t<count>%1</count>").arg(std::llround(q.field(5).asDouble()))
                   << QStringLiteral("\t\t</goods>");
        }
        // Without this an invoice that gave no rows would yield a file holding only the closing
        // tags.
        if (rindas.isEmpty()) continue;
        rindas << QStringLiteral("\t</basket>") << QStringLiteral("</pasutijumi>");
        QByteArray saturs;
        // The bytes must be in code page 1257, because the XML declaration above promises
        // Windows-1257 to the reader.
        for (const QString& rinda : rindas)
            saturs += core::toCp1257(rinda) + "\r\n";
        r << WebApstiprinajums{
            QStringLiteral("WWW_Confirm_") + DrossFailaVards(numurs) + QStringLiteral(".xml"), saturs};
    }
    return r;
}
