/*
 * Brings due promotions and special prices into repricing acts. Each check first collects the keys
 * due on m_sodien, then handles them one at a time, each in its own SaveScope: claim the mark,
 * write through TO_parcpvTable, store the final mark, commit. The mark columns are the state the
 * runs share, since a set mark keeps a row out of later selections. ParbauditSpecCenas only
 * creates promotions, and ParbauditPardosanasCenas starts them afterwards, so the first must come
 * earlier if both are to take effect in one run. Filtrs and MainitNedotAtladi are read during the
 * checks and have to be set beforehand.
 */
#include "documents/parcenosana/AkcijuParcenosana.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QRegularExpression>

namespace {

const QString apOk = QStringLiteral("---------------- OK ---------------");

// One row per repricing mode, so that the same SQL and the same line loop serve all four. In the
// end rows `no` and `lidz` name the columns the other way round: for mode 2 the date D is
// AKCIJA_LIDZ.
struct apRezims {
    const char* prefikss;
    const char* no;   // the promotion date D
    const char* lidz; // the other end of the period
    // Column of O_PARCPV that records this mode as done: null or 0 means still to do, -1 is the
    // claim inside a running transaction, and a positive value is the key of the act that was
    // written.
    const char* atzime;
    bool beigas;
    bool iepirkums;
};

// Modes count from 1, so mode 3 reads rezimi[2]. A start mode is odd and its end is the next
// number, which parbaudit relies on when it asks for sakumaRezims + 1.
const apRezims& apRezimsPec(int r) {
    static const apRezims rezimi[] = {
        {"SAK_", "AKCIJA_NO", "AKCIJA_LIDZ", "AKCIJA_SAKUMS", false, false},
        {"BEIG_", "AKCIJA_LIDZ", "AKCIJA_NO", "AKCIJA_BEIGAS", true, false},
        {"IEP.SAK_", "AKCIJA_IEPC_NO", "AKCIJA_IEPC_LIDZ", "AKCIJA_IEPC_SAK", false, true},
        {"IEP.BEIG_", "AKCIJA_IEPC_LIDZ", "AKCIJA_IEPC_NO", "AKCIJA_IEPC_BEIG", true, true},
    };
    if (r < 1 || r > 4) throw core::Error(QStringLiteral("Nav tāda pārcenošanas režīma: %1").arg(r));
    return rezimi[r - 1];
}

QString apL(const char* s) {
    return QString::fromLatin1(s);
}

// Takes a row for this run: its mark is set where it is still 0 or null. Another workstation that
// holds or has already set it makes the answer false.
bool apAiznemt(db::Connection& c, const QString& tabula, const QString& atzime, int isn) {
    // The condition on the old mark sits in the UPDATE itself, so testing and claiming are one
    // step. No affected row means the mark was already set. A lock conflict counts as the same
    // answer, while any other database error goes on to the caller and ends the run.
    try {
        db::Query q(c, QStringLiteral("UPDATE %1 SET %2 = -1 WHERE ISN = :I AND (%2 IS NULL OR %2 = 0)")
                           .arg(tabula, atzime));
        q.setParam(u"I", isn);
        q.exec();
        return q.rowsAffected() > 0;
    } catch (const db::Error& e) {
        if (e.isLockConflict()) return false;
        throw;
    }
}

QString apDatums(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Accepts only this one shape of condition, so stored text is never passed into a query as it
// stands; filtraSql builds the SQL anew from the parsed keys. " ISNODALA NOT IN(3,7) " gives the
// keys 3 and 7 with apgriezts true. Blank text is valid and means no restriction, which differs
// from nullopt.
std::optional<AkcijuNodaluFiltrs> LasitAkcijuNodaluFiltru(const QString& teksts) {
    AkcijuNodaluFiltrs f;
    if (teksts.trimmed().isEmpty()) return f;
    static const QRegularExpression re(QStringLiteral(R"(^\s*ISNODALA\s+(NOT\s+)?IN\s*\(([0-9,\s]+)\)\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(teksts);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern lets through lists such as "," that hold no number. Whether parseKeyList throws
    // on one or returns nothing, the answer is nullopt, so a broken filter can't pass for the
    // empty one that covers all departments.
    try {
        f.atslegas = db::parseKeyList(m.captured(2));
    } catch (const core::Error&) {
        return std::nullopt;
    }
    if (f.atslegas.empty()) return std::nullopt;
    f.apgriezts = !m.captured(1).isEmpty();
    return f;
}

// Inverse of LasitAkcijuNodaluFiltru: the text made here matches its pattern, outer spaces
// included. An empty filter becomes empty text and not "IN()", which the reader would reject.
QString AkcijuNodaluFiltraTeksts(const AkcijuNodaluFiltrs& f) {
    if (f.tukss()) return {};
    QStringList k;
    for (qint64 a : f.atslegas)
        k << QString::number(a);
    return (f.apgriezts ? QStringLiteral(" ISNODALA NOT IN(") : QStringLiteral(" ISNODALA IN(")) +
           k.join(QLatin1Char(',')) + QStringLiteral(") ");
}

AkcijuParcenosana::AkcijuParcenosana(db::Connection& c, Lietotajs lietotajs, FirmasIestatijumi firma,
                                     const QDate& sodien, std::function<void(const QString&)> zina)
    : m_c(c), m_lietotajs(std::move(lietotajs)), m_firma(std::move(firma)), m_sodien(sodien),
      m_zina(std::move(zina)) {}

// Reads the whole selection into memory before returning, so the callers change marks only after
// the query that tested those marks has finished. The SQL must contain :T, as it is bound each
// time.
std::vector<int> AkcijuParcenosana::atslegas(const QString& sql) const {
    std::vector<int> v;
    db::Query q(m_c, sql);
    q.setParam(u"T", m_sodien);
    for (q.open(); !q.eof(); q.next())
        v.push_back(q.field(0).asInt());
    return v;
}

// The result starts with AND, so it can only be appended to a WHERE that already has a condition.
// The column name goes into the SQL as text and therefore has to be a fixed name from the code.
QString AkcijuParcenosana::filtraSql(const QString& kolonna) const {
    if (Filtrs.tukss()) return {};
    return QStringLiteral(" AND ") + kolonna +
           (Filtrs.apgriezts ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
           db::keyListSql(Filtrs.atslegas) + QLatin1Char(')');
}

// Shared pass for sale prices (sakumaRezims 1) and purchase prices (3). Ends are handled before
// starts: if one promotion ran until the 10th and another begins on the 11th, a run on the 11th
// first writes the act that restores the old price and then the act for the new promotion.
void AkcijuParcenosana::parbaudit(int sakumaRezims, const QString& beiguTeksts, const QString& sakumuTeksts) {
    const apRezims& sak = apRezimsPec(sakumaRezims);
    const apRezims& beig = apRezimsPec(sakumaRezims + 1);
    // The purchase-price pass takes only promotions with at least one line that has a non-zero new
    // purchase price; the others have nothing to reprice in modes 3 and 4.
    const QString iepLinijas =
        sak.iepirkums
            ? QStringLiteral(" AND EXISTS (SELECT 1 FROM O_PARCPR L WHERE L.ISPARCPV = O_PARCPV.ISN AND "
                             "L.NEWIEPCENA <> 0)")
            : QString();
    // PZ_VEIDS = 1 selects the promotions themselves. The acts written by ParcenotAkciju have
    // PZ_VEIDS 0, so they never come back as input here.
    const QString pamats = QStringLiteral("FROM O_PARCPV WHERE PZ_VEIDS = 1") + iepLinijas +
                           filtraSql(QStringLiteral("O_PARCPV.ISNODALA"));
    const QString neNoteikts = QStringLiteral("(%1 IS NULL OR %1 = 0)");
    if (m_zina) m_zina(beiguTeksts);
    // only a promotion that was started is ended
    for (int a : atslegas(QStringLiteral("SELECT ISN ") + pamats + QStringLiteral(" AND ") +
                          neNoteikts.arg(apL(beig.atzime)) +
                          QStringLiteral(" AND %1 > 0 AND %2 < :T ORDER BY %2, NR_PAVADZ")
                              .arg(apL(sak.atzime), apL(beig.no))))
        ParcenotAkciju(a, sakumaRezims + 1);
    // a promotion whose whole period passed before it was ever started stays as it is
    {
        // This query only feeds messages. No mark is set, so such a promotion is reported again on
        // each run for as long as both marks stay empty.
        db::Query q(m_c, QStringLiteral("SELECT NR_PAVADZ, %1, %2 ").arg(apL(sak.no), apL(beig.no)) + pamats +
                             QStringLiteral(" AND ") + neNoteikts.arg(apL(sak.atzime)) +
                             QStringLiteral(" AND ") + neNoteikts.arg(apL(beig.atzime)) +
                             QStringLiteral(" AND %1 < :T ORDER BY %1, NR_PAVADZ").arg(apL(beig.no)));
        q.setParam(u"T", m_sodien);
        q.open();
        for (; !q.eof(); q.next())
            if (m_zina)
                m_zina(QStringLiteral("Akcija Nr %1 (%2-%3) nav sākta un jau beigusies, nepārcenoju")
                           .arg(q.field(0).asString().trimmed(), apDatums(q.field(1).asDate()),
                                apDatums(q.field(2).asDate())));
    }
    if (m_zina) m_zina(sakumuTeksts);
    // Both period ends are inclusive: with a period from the 1st to the 10th, a run on the 10th
    // still starts the promotion and one on the 11th no longer does. A missing end date means the
    // promotion is open-ended. The false answer of ParcenotAkciju is ignored, so a promotion held
    // elsewhere doesn't stop the rest.
    for (int a : atslegas(QStringLiteral("SELECT ISN ") + pamats + QStringLiteral(" AND ") +
                          neNoteikts.arg(apL(sak.atzime)) +
                          QStringLiteral(" AND %1 <= :T AND (%2 IS NULL OR %2 >= :T) ORDER BY %1, NR_PAVADZ")
                              .arg(apL(sak.no), apL(beig.no))))
        ParcenotAkciju(a, sakumaRezims);
    if (m_zina) m_zina(apOk);
}

void AkcijuParcenosana::ParbauditPardosanasCenas() {
    parbaudit(1, QStringLiteral("Apstrādāju akciju pārdošanas cenu beigas"),
              QStringLiteral("Apstrādāju akciju pārdošanas cenu sākumus"));
}

void AkcijuParcenosana::ParbauditIepirkumaCenas() {
    parbaudit(3, QStringLiteral("Apstrādāju akciju iepirkumu cenu beigas"),
              QStringLiteral("Apstrādāju akciju iepirkumu cenu sākumus"));
}

// Writes one act for the promotion, with a line for each of its lines that has to change price.
// All reading of the promotion is done before the claim; everything from the claim to the final
// mark belongs to one SaveScope.
bool AkcijuParcenosana::ParcenotAkciju(int akcija, int rezims) {
    PrasitTiesibas(m_lietotajs, RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns);
    const apRezims& r = apRezimsPec(rezims);
    struct Linija {
        QString nr;
        int nodala = 0, prece = 0, kadaCena = 1;
        QDate d;
        double cenaNo = 0, cenaUz = 0, iep = 0, iepNo = 0, precesIep = 0;
        QString artikuls, nosaukums;
    };
    // The join is limited to a single O_PARCPV row, so nr, nodala and d are the same in every
    // line; that is why the header values can be taken from the first one. The department filter
    // applies here too, so a direct call for a department outside it finds no lines.
    std::vector<Linija> linijas;
    {
        db::Query q(
            m_c, QStringLiteral("SELECT P.NR_PAVADZ, P.ISNODALA, L.ISPRECE, L.KADA_CENA, P.%1, L.CENA_NO, "
                                "L.CENA_UZ, L.NEWIEPCENA, L.NEWIEPCENA_NO, K.NEWIEPCENA, K.ARTIKULS, K.GNOS "
                                "FROM O_PARCPR L JOIN O_PARCPV P ON P.ISN = L.ISPARCPV JOIN N_KLPREC K ON "
                                "K.ISN = L.ISPRECE WHERE P.ISN = :I")
                         .arg(apL(r.no)) +
                     filtraSql(QStringLiteral("P.ISNODALA")) + QStringLiteral(" ORDER BY L.ISN"));
        q.setParam(u"I", akcija);
        q.open();
        for (; !q.eof(); q.next()) {
            Linija l;
            l.nr = q.field(0).asString();
            l.nodala = q.field(1).asInt();
            l.prece = q.field(2).asInt();
            l.kadaCena = q.field(3).asInt();
            l.d = q.field(4).asDate();
            l.cenaNo = q.field(5).asDouble();
            l.cenaUz = q.field(6).asDouble();
            l.iep = q.field(7).asDouble();
            l.iepNo = q.field(8).asDouble();
            l.precesIep = q.field(9).asDouble();
            l.artikuls = q.field(10).asString();
            l.nosaukums = q.field(11).asString();
            linijas.push_back(l);
        }
    }
    // Read separately because the number is needed for the messages even when the promotion has no
    // lines.
    const QString nrTeksts =
        db::scalar<QString>(m_c, QStringLiteral("SELECT NR_PAVADZ FROM O_PARCPV WHERE ISN = :I"),
                            {{QStringLiteral("I"), akcija}});
    if (m_zina) m_zina(QStringLiteral("Pārcenoju akcijai Nr") + nrTeksts);
    if (linijas.empty()) return true; // left unmarked: every later run takes it again

    db::SaveScope save(m_c);
    // The claim comes before any other write. If it fails, the method leaves without having
    // touched flags or acts.
    if (!apAiznemt(m_c, QStringLiteral("O_PARCPV"), apL(r.atzime), akcija)) {
        if (m_zina) m_zina(QStringLiteral("Akciju Nr%1 jau apstrādā cita darba vieta").arg(nrTeksts));
        return false;
    }
    const QString piezime = QStringLiteral("Auto akciju pārcenošana");
    TO_parcpvTable akts(m_c, m_lietotajs, m_firma, RakstitajaVeids::AkcijuParcenosana);
    int aktaIsn = 0;
    const Linija& pirma = linijas.front();
    // The number is cut to 15 characters, prefix included. "IEP.BEIG_" takes 9 of them, so
    // promotion 1234567 gives "IEP.BEIG_123456".
    const QString numurs = (apL(r.prefikss) + pirma.nr.trimmed()).left(15);
    // The end date is still a promotion day, so the restoring act is dated one day later: a
    // promotion ending on the 10th gets an act of the 11th. This agrees with parbaudit, which
    // takes an end only once its date lies before the day of the run.
    const QDate aktaDatums = r.beigas ? pirma.d.addDays(1) : pirma.d;
    for (const Linija& l : linijas) {
        if (!r.iepirkums)
            MainitNedotAtlaidi(l.prece, l.kadaCena, r.beigas ? QStringLiteral("F") : QStringLiteral("T"));
        if (r.beigas) {
            // Looks for another promotion of the same product and department that began by D and
            // lasts beyond it. The promotion being ended can't find itself, because its own end
            // equals D and the test is strictly greater. With an end on the 10th, one running from
            // the 5th to the 20th is found and the line is left out, so the old price isn't
            // restored in the middle of it.
            db::Query t(
                m_c,
                QStringLiteral("SELECT FIRST 1 V.DATUMS, V.NR_PAVADZ FROM O_PARCPR R JOIN O_PARCPV V ON "
                               "V.ISN = R.ISPARCPV WHERE R.ISPRECE = :P AND V.ISNODALA = :N AND "
                               "V.PZ_VEIDS = 1 AND V.%1 <= :D AND V.%2 > :D")
                    .arg(r.iepirkums ? QStringLiteral("AKCIJA_IEPC_NO") : QStringLiteral("AKCIJA_NO"),
                         r.iepirkums ? QStringLiteral("AKCIJA_IEPC_LIDZ") : QStringLiteral("AKCIJA_LIDZ")));
            t.setParam(u"P", l.prece).setParam(u"N", l.nodala).setParam(u"D", l.d);
            t.open();
            if (!t.eof()) {
                if (m_zina)
                    m_zina(QStringLiteral("Atrasta nākotnes akcija, nepārceno atpakaļ Datums=") +
                           apDatums(t.field(0).asDate()) + QStringLiteral(" Nr=") +
                           t.field(1).asString().trimmed() + QStringLiteral(" Prece : ") + l.artikuls +
                           QLatin1Char(' ') + l.nosaukums);
                continue;
            }
        }
        akts.ISNODALA = l.nodala;
        akts.DATUMS = aktaDatums;
        akts.NR_PAVADZ = numurs;
        akts.PZ_VEIDS = 0;
        akts.AKCIJAS_VEIDS.clear();
        akts.OperacijuPiezimes = piezime;
        // The header is inserted at the first line that is not skipped, and its key is reused for
        // the rest. aktaIsn still being 0 after the loop therefore means that no line was written.
        if (aktaIsn == 0) aktaIsn = akts.O_PARCPVInsert();
        akts.ISPARCPV = aktaIsn; // this call's lines go into the act it inserted
        akts.ISPRECE = l.prece;
        // The quantity is asked for at the promotion date D, which in the end modes is the last
        // promotion day and not the later date of the act.
        akts.DAUDZUMS = ZovadeAtlikumsProc(m_c, nullptr, l.prece, l.nodala, l.d);
        // Start and end mirror each other for sale prices: a line from 10.00 to 8.00 is written as
        // 10.00 to 8.00 in mode 1 and as 8.00 to 10.00 in mode 2. Purchase prices are not quite
        // symmetrical: mode 3 takes the old price from the product as it is now, while mode 4
        // returns to the NEWIEPCENA_NO stored in the promotion line.
        switch (rezims) {
        case 1:
            akts.CENA_NO = l.cenaNo, akts.CENA_UZ = l.cenaUz, akts.NEWIEPCENA_NO = 0, akts.NEWIEPCENA = 0;
            akts.KADA_CENA = l.kadaCena;
            break;
        case 2:
            akts.CENA_NO = l.cenaUz, akts.CENA_UZ = l.cenaNo, akts.NEWIEPCENA_NO = 0, akts.NEWIEPCENA = 0;
            akts.KADA_CENA = l.kadaCena;
            break;
        case 3:
            akts.CENA_NO = 0, akts.CENA_UZ = 0, akts.NEWIEPCENA_NO = l.precesIep, akts.NEWIEPCENA = l.iep;
            akts.KADA_CENA = 1;
            break;
        default:
            akts.CENA_NO = 0, akts.CENA_UZ = 0, akts.NEWIEPCENA_NO = l.iep, akts.NEWIEPCENA = l.iepNo;
            akts.KADA_CENA = 1;
            break;
        }
        akts.MainitCenas = true;
        akts.O_PARCPRInsert();
    }
    if (aktaIsn == 0) {
        // every line is kept by a continuing promotion: an empty act still records the end
        akts.ISNODALA = pirma.nodala;
        akts.DATUMS = aktaDatums;
        akts.NR_PAVADZ = numurs;
        akts.PZ_VEIDS = 0;
        akts.AKCIJAS_VEIDS.clear();
        akts.OperacijuPiezimes = piezime;
        aktaIsn = akts.O_PARCPVInsert();
    }
    akts.Saglabat();
    // Replaces the claim value -1 with the key of the act. The end pass requires a start mark
    // above 0, so without this step the promotion would never be ended.
    db::Query m(m_c,
                QStringLiteral("UPDATE O_PARCPV SET %1 = :AKCIJASISN WHERE ISN = :ISN").arg(apL(r.atzime)));
    m.setParam(u"AKCIJASISN", aktaIsn).setParam(u"ISN", akcija);
    m.exec();
    save.commit();
    return true;
}

// Does nothing unless MainitNedotAtladi is on, and permission is asked for only once a write is
// certain. Price 1, and anything below it, uses the column without a number; price 3 uses
// PRCNEDOTATL3. ParcenotAkciju passes "T" at a start and "F" at an end, within its own
// transaction.
void AkcijuParcenosana::MainitNedotAtlaidi(int prece, int cenasNr, const QString& vertiba) {
    if (!MainitNedotAtladi) return;
    if (cenasNr > 16) return; // no such flag
    PrasitTiesibas(m_lietotajs, RakstitajaVeids::AkcijuParcenosana, Darbiba::Labot);
    const QString kolonna =
        cenasNr <= 1 ? QStringLiteral("PRCNEDOTATL") : QStringLiteral("PRCNEDOTATL%1").arg(cenasNr);
    db::Query q(m_c, QStringLiteral("UPDATE N_KLPREC SET %1 = :V WHERE ISN = :P").arg(kolonna));
    q.setParam(u"V", vertiba).setParam(u"P", prece);
    q.exec();
}

// Takes the special prices with KLIENTNODALAFLAG 2 that have no mark yet. The department filter is
// not part of this selection.
void AkcijuParcenosana::ParbauditSpecCenas() {
    if (m_zina) m_zina(QStringLiteral("Apstrādāju speciālo cenu sarakstu"));
    const std::vector<int> v =
        atslegas(QStringLiteral("SELECT ISN FROM O_SPECCENAS WHERE KLIENTNODALAFLAG = 2 AND (AKCIJA_SAKUMS "
                                "IS NULL OR AKCIJA_SAKUMS = 0) AND "
                                "(DAT_NO <= :T OR DAT_LIDZ <= :T) ORDER BY DAT_NO, DAT_LIDZ, ISN"));
    for (int s : v)
        VeidotAkcijuNoSpecCenas(s);
    if (m_zina) m_zina(apOk);
}

// Turns one special price into a promotion with a single line. Here ISKLIENT holds a department
// key, as the join to N_DEPART shows, and the department's CENKODS decides which sale price the
// promotion is about.
void AkcijuParcenosana::VeidotAkcijuNoSpecCenas(int specCena) {
    PrasitTiesibas(m_lietotajs, RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns);
    db::Query q(m_c,
                QStringLiteral("SELECT S.ISKLIENT, S.ISPRECE, D.CENKODS, S.DAT_NO, S.DAT_LIDZ, S.CENA_1 FROM "
                               "O_SPECCENAS S JOIN N_DEPART D ON D.ISN = S.ISKLIENT WHERE S.ISN = :I"));
    q.setParam(u"I", specCena);
    q.open();
    if (q.eof()) {
        if (m_zina) m_zina(QStringLiteral("Veidoju akciju no spec cenas Nr"));
        return;
    }
    const int nodala = q.field(0).asInt(), prece = q.field(1).asInt();
    const int cenkods = q.field(2).asInt();
    const QDate no = q.field(3).asDate(), lidz = q.field(4).asDate();
    const double cena = q.field(5).asDouble();
    q.close();
    // Only PARDCENA1 to PARDCENA16 are used as sale prices. The check stands before the claim, so
    // the row stays unmarked and the message returns on each run until the department's code
    // changes.
    if (cenkods > 16) {
        if (m_zina)
            m_zina(QStringLiteral("Akciju neveidoju ") + QString::number(specCena) +
                   QStringLiteral(", jo cenas Nr lielāks par 16"));
        return;
    }
    if (m_zina) m_zina(QStringLiteral("Veidoju akciju no spec cenas Nr") + QString::number(specCena));
    db::SaveScope save(m_c);
    if (!apAiznemt(m_c, QStringLiteral("O_SPECCENAS"), QStringLiteral("AKCIJA_SAKUMS"), specCena)) return;
    const QString piezime = QStringLiteral("Auto Spec cenu pārcenošana");
    const QString numurs = (QStringLiteral("SPC") + QString::number(specCena)).left(15);
    // The header is a promotion (PZ_VEIDS 1) whose period is that of the special price, and :D
    // supplies both the act date and the period start. No start or end mark is given, which leaves
    // the new row to the sale-price check.
    const int akts = int(db::insertReturning(
        m_c,
        QStringLiteral(
            "INSERT INTO O_PARCPV (ISN, ISNODALA, DATUMS, NR_PAVADZ, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ, "
            "IEVKODS, IEVDAT) VALUES (10, :N, :D, :NR, 1, :D, :L, :U, CAST('NOW' AS TIMESTAMP)) RETURNING "
            "ISN"),
        {{QStringLiteral("N"), nodala},
         {QStringLiteral("D"), no},
         {QStringLiteral("NR"), numurs},
         {QStringLiteral("L"), lidz},
         {QStringLiteral("U"), m_lietotajs.LietotajaVards.left(80)}}));
    InsertOperacijaIB(m_c, m_lietotajs.LietotajaVards, QStringLiteral("J"), numurs,
                      QStringLiteral("O_PARCPV"), no, akts, piezime);
    // Code 0 falls back to the first sale price, because there is no PARDCENA0 column to read
    // below.
    const int nr = cenkods == 0 ? 1 : cenkods;
    TO_parcpvTable w(m_c, m_lietotajs, m_firma, RakstitajaVeids::AkcijuParcenosana);
    w.ISPARCPV = akts;
    w.ISNODALA = nodala;
    w.DATUMS = no;
    w.NR_PAVADZ = numurs;
    w.PZ_VEIDS = 1;
    w.OperacijuPiezimes = piezime;
    w.ISPRECE = prece;
    w.DAUDZUMS = ZovadeAtlikumsProc(m_c, nullptr, prece, nodala, no);
    w.CENA_NO =
        db::scalar<double>(m_c, QStringLiteral("SELECT PARDCENA%1 FROM N_KLPREC WHERE ISN = :P").arg(nr),
                           {{QStringLiteral("P"), prece}});
    w.CENA_UZ = cena;
    w.KADA_CENA = nr;
    // The promotion is only registered at this point. The price change belongs to its start, when
    // ParcenotAkciju writes a separate act with MainitCenas true.
    w.MainitCenas = false;
    w.O_PARCPRInsert();
    w.Saglabat();
    db::Query m(
        m_c, QStringLiteral("UPDATE O_SPECCENAS SET AKCIJA_SAKUMS = :A, AKCIJA_BEIGAS = :A WHERE ISN = :I"));
    // Both marks get the key of the created promotion. From here on the start and end are tracked
    // on the O_PARCPV row, not on the special price.
    m.setParam(u"A", akts).setParam(u"I", specCena);
    m.exec();
    save.commit();
}

void AkcijuParcenosana::ParbauditSpecCenuIepCenas() {
    if (m_zina) m_zina(QStringLiteral("Apstrādāju akciju iepirkuma cenas"));
    const std::vector<int> v =
        atslegas(QStringLiteral("SELECT ISN FROM O_SPECCENAS WHERE FLAG = 4 AND (AKCIJA_SAKUMS "
                                "IS NULL OR AKCIJA_SAKUMS = 0) AND DAT_NO <= :T ORDER BY "
                                "DAT_LIDZ, ISN"));
    for (int s : v)
        ParcenotIepCenuMainai(s);
    if (m_zina) m_zina(apOk);
}

// Recalculates the product's sale prices from its formulas, then documents the change with one
// line for each department that has a price code. Old prices are read before the claim, as the
// updates overwrite them.
void AkcijuParcenosana::ParcenotIepCenuMainai(int specCena) {
    PrasitTiesibas(m_lietotajs, RakstitajaVeids::AkcijuParcenosana, Darbiba::Jauns);
    struct Nodala {
        int isn = 0, cenkods = 0;
    };
    std::vector<Nodala> nodalas;
    {
        // The null test on FLAG_3D is needed because in SQL a comparison with null is not true,
        // and such departments would otherwise drop out.
        db::Query q(m_c, QStringLiteral(
                             "SELECT ISN, CENKODS FROM N_DEPART WHERE CENKODS <> 0 AND (FLAG_3D IS NULL OR "
                             "FLAG_3D <> 'T') ORDER BY ISN"));
        q.open();
        for (; !q.eof(); q.next())
            nodalas.push_back({q.field(0).asInt(), q.field(1).asInt()});
    }
    QStringList kol;
    for (int i = 1; i <= 16; ++i)
        kol << QStringLiteral("K.PARDCENA%1").arg(i);
    for (int i = 1; i <= 10; ++i)
        kol << QStringLiteral("K.CENA%1ALGORITM").arg(i);
    // The loops below depend on the column order: field 0 is the product, 1 to 16 the prices and
    // 17 to 26 the formulas, hence 16 + i. Adding a price column means shifting that offset.
    db::Query q(
        m_c, QStringLiteral("SELECT S.ISPRECE, ") + kol.join(QStringLiteral(", ")) +
                 QStringLiteral(" FROM O_SPECCENAS S JOIN N_KLPREC K ON K.ISN = S.ISPRECE WHERE S.ISN = :I"));
    q.setParam(u"I", specCena);
    q.open();
    if (m_zina) m_zina(QStringLiteral("Pārcenoju iep.cenu maiņai Nr") + QString::number(specCena));
    if (q.eof()) return;
    const int prece = q.field(0).asInt();
    // Index 0 is unused, so that the indexes equal the price numbers.
    double vecas[17] = {};
    QString formulas[11];
    for (int i = 1; i <= 16; ++i)
        vecas[i] = q.field(i).asDouble();
    for (int i = 1; i <= 10; ++i)
        formulas[i] = q.field(16 + i).asString().trimmed();
    q.close();

    db::SaveScope save(m_c);
    if (!apAiznemt(m_c, QStringLiteral("O_SPECCENAS"), QStringLiteral("AKCIJA_SAKUMS"), specCena)) return;
    for (int i = 1; i <= 10; ++i) {
        // A price without a formula keeps its value. Prices 11 to 16 have no formula column and
        // are never recalculated here.
        if (formulas[i].isEmpty()) continue;
        const double jauna = SpecialaCena(m_c, formulas[i], prece, 0, 0);
        db::Query u(m_c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA%1 = :C WHERE ISN = :P").arg(i));
        u.setParam(u"C", jauna).setParam(u"P", prece);
        u.exec();
    }
    for (const Nodala& n : nodalas) {
        TO_parcpvTable w(m_c, m_lietotajs, m_firma, RakstitajaVeids::AkcijuParcenosana);
        w.OperacijuPiezimes = QStringLiteral("Auto iepirkuma cenu pārcenošana");
        w.AtrastAktu(n.isn, QString(), m_sodien, 0, QString());
        w.ISPRECE = prece;
        w.DAUDZUMS = ZovadeAtlikumsProc(m_c, nullptr, prece, n.isn, m_sodien);
        const bool irCena = n.cenkods >= 1 && n.cenkods <= 16;
        w.CENA_NO = irCena ? vecas[n.cenkods] : 0;
        // Read again after the updates, while vecas still holds the earlier value. For a
        // department with code 2, a price of 5.00 and a formula result of 5.50 give a line from
        // 5.00 to 5.50. A code outside 1 to 16 gives 0 for both.
        w.CENA_UZ =
            irCena ? db::scalar<double>(
                         m_c, QStringLiteral("SELECT PARDCENA%1 FROM N_KLPREC WHERE ISN = :P").arg(n.cenkods),
                         {{QStringLiteral("P"), prece}})
                   : 0;
        w.KADA_CENA = n.cenkods;
        // The new prices are already in N_KLPREC from the formula loop, so these lines only record
        // them.
        w.MainitCenas = false;
        w.O_PARCPRInsert();
        w.Saglabat();
    }
    // Any value other than null or 0 keeps the row out of the next ParbauditSpecCenuIepCenas
    // selection. It is set even when no department qualified, since the product's prices have been
    // recalculated anyway.
    db::Query m(m_c, QStringLiteral("UPDATE O_SPECCENAS SET AKCIJA_SAKUMS = 100 WHERE ISN = :I"));
    m.setParam(u"I", specCena);
    m.exec();
    save.commit();
}
