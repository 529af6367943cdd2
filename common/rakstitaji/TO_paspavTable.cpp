/*
 * Turns the members a caller has filled into an order header and then its goods lines, all through
 * the one m_dokuments. O_PASPAVInsert works from codes to keys to client defaults and writes most
 * of what it settles back into the members, so a later call starts from them. A header must be
 * written, or found with AtrastPasutijumu, before O_PASPRCInsert, because ISPASPAV ties the lines
 * to it. PIECENOJ is shared as well: a client's discount that replaces it for the header also goes
 * into the lines written afterwards.
 */
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <cmath>

using namespace rakstitaji;

namespace {
// The SQL must name its single parameter :ISN, since that is the name bound here.
int pasutAtslega(db::Connection& c, const QString& sql, int atslega) {
    return db::scalar<int>(c, sql, {{"ISN", atslega}});
}
} // namespace

// The codes are resolved first, because the defaults below are read by the ISKLIENT they give.
// Agent, department, vehicle and payment type keep a non-zero member; zero is what asks for a
// default. As the agent, department and vehicle found stay in the members, a caller writing
// several orders with one object resets them between headers.
void TO_paspavTable::O_PASPAVInsert() {
    m_dokuments.PrasitJaunu();
    m_dokuments.sakt();
    if (!FTP_KLKODS.isEmpty()) {
        int strv = 0;
        ISKLIENT = KlientsPecFTPKoda(m_dokuments.savienojums(), FTP_KLKODS, strv);
        ISKLSTRV = strv;
        if (strv > 0) {
            // Keys 0 and 1 count as no real choice here: such an agent changes nothing, and an
            // agent with such a vehicle leaves ISMASINA as it was. The lambda runs up to twice,
            // and the later agent that passes the test wins.
            auto agentaMasina = [&](int agents) {
                if (agents <= 1) return;
                ISAGENTS = agents;
                const int masina =
                    pasutAtslega(m_dokuments.savienojums(),
                                 QStringLiteral("SELECT ISMASINA FROM N_AGENTS WHERE ISN = :ISN"), agents);
                if (masina > 1) ISMASINA = masina;
            };
            agentaMasina(pasutAtslega(m_dokuments.savienojums(),
                                      QStringLiteral("SELECT ISAGENTS FROM N_KL_STRV WHERE ISN = :ISN"),
                                      strv));
            // the weekday's columns are ORDER_1..7 and ORDER_ISAGENTS_1..7
            const int diena = DATUMS.dayOfWeek();
            // dayOfWeek() gives 1 for Monday to 7 for Sunday and 0 for an invalid date, so the
            // range test keeps a column such as ORDER_0 out of the SQL. A Wednesday order reads
            // ORDER_3 and ORDER_ISAGENTS_3.
            if (diena >= 1 && diena <= 7) {
                db::Query q(m_dokuments.savienojums(),
                            QStringLiteral("SELECT ORDER_%1, ORDER_ISAGENTS_%1 FROM N_KL_STRV WHERE "
                                           "ISN = :ISN")
                                .arg(diena));
                q.setParam(u"ISN", strv);
                q.open();
                // Comes after the delivery point's general agent, so the weekday's agent replaces
                // it, but just when that day is marked "T".
                if (!q.eof() && q.field(0).asString() == QLatin1String("T")) agentaMasina(q.field(1).asInt());
            }
        }
    }
    // Runs after the FTP code, so this client wins when both codes are given. An agent or vehicle
    // already taken from the delivery point above stays.
    if (!KL_IDKODS.isEmpty()) {
        int strv = ISKLSTRV;
        ISKLIENT = KlientsPecIDKoda(m_dokuments.savienojums(), KL_IDKODS, strv);
        ISKLSTRV = strv;
    }

    int klAgents = 0, klApmaksasVeids = 0;
    QString pircejs;
    double klAtlaide = 0;
    {
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("SELECT ISKLAGENTS, ISAPMAKSVEIDS, PIRCEJS, ATLAIDE FROM N_KLIENT "
                                   "WHERE ISN = :ISN"));
        q.setParam(u"ISN", ISKLIENT);
        q.open();
        // Without a client row the order goes to client 1 and the defaults stay zero or empty,
        // which the steps below turn into agent 1, PIEGADPIRCEJS 1 and payment type 1.
        if (ISKLIENT == 0 || q.eof()) {
            ISKLIENT = 1;
        } else {
            klAgents = q.field(0).asInt();
            klApmaksasVeids = int(q.field(1).asDouble());
            pircejs = q.field(2).asString();
            klAtlaide = q.field(3).asDouble();
        }
    }
    if (ISAGENTS == 0) ISAGENTS = klAgents == 0 ? 1 : klAgents;
    if (PIEGADPIRCEJS == 0) PIEGADPIRCEJS = pircejs == QLatin1String("T") ? 2 : 1;
    if (ISNODALA == 0) ISNODALA = 1;
    if (ISMASINA == 0) ISMASINA = 1;
    // Unlike the other defaults, a non-zero client discount replaces the caller's PIECENOJ even
    // when one was given.
    if (klAtlaide != 0) PIECENOJ = klAtlaide;
    // With no due date given, the client's KONSIGN is added as whole days: an order of 10 March
    // with KONSIGN 14 is due on 24 March. ISKLIENT must be final here, as it may just have become
    // 1.
    const QDate apmLidz =
        DatumsDots(APM_LIDZ)
            ? APM_LIDZ
            : DATUMS.addDays(qint64(db::scalar<double>(
                  m_dokuments.savienojums(), QStringLiteral("SELECT KONSIGN FROM N_KLIENT WHERE ISN = :ISN"),
                  {{"ISN", ISKLIENT}})));
    const int apmaksasVeids =
        ISAPMAKSVEIDS != 0 ? ISAPMAKSVEIDS : (klApmaksasVeids == 0 ? 1 : klApmaksasVeids);

    // the comment as a code-page-1257 column would hold it: a character the code page lacks is "?"
    QString komentars = core::through1257(KOMENTARS);
    QString noteikumi = APMNOTEIKUMI.left(250);
    // A comment that would lose characters moves in its original form to the payment terms, up to
    // 250 characters, if those are empty. If the terms are in use, the comment stays in its own
    // column with the "?" marks.
    if (komentars != KOMENTARS && APMNOTEIKUMI.isEmpty()) {
        noteikumi = KOMENTARS.left(250);
        komentars.clear();
    }

    const QDateTime piegade(DAT_PIEGADE, DAT_PIEGADE_LAIKS.isValid() ? DAT_PIEGADE_LAIKS : QTime(0, 0));
    const Kolonnas kolonnas = {
        {"ISKLIENT", ISKLIENT},
        {"ISAGENTS", ISAGENTS},
        {"ISNODALA", ISNODALA},
        {"DATUMS", DATUMS},
        {"NR_PAVADZ", NR_PAVADZ.left(15)},
        {"PZ_SERIJA", PZ_SERIJA},
        {"CITAS_IZM", CITAS_IZM},
        {"CITAS_18", CITAS_18},
        {"PIECENOJ", PIECENOJ},
        {"APM_LIDZ", apmLidz},
        {"NELEGALIZ", QStringLiteral("F")},
        {"PIEGADPIRCEJS", PIEGADPIRCEJS},
        {"DAT_PIEGADE", piegade},
        {"DAT_PIEGADE0", piegade},
        {"PIEGADE_VEIKALA", PIEGADE_VEIKALA},
        {"ISKLSTRV", ISKLSTRV},
        {"ISMASINA", ISMASINA},
        {"ATKR_FLAG", ATKR_FLAG},
        {"APMNOTEIKUMI", noteikumi},
        {"ISAPMAKSVEIDS", apmaksasVeids},
        {"KOMENTARS", komentars},
        {"TRANSP_VEIDS", TRANSP_VEIDS},
        {"ISKLIENT_OTRS", ISKLIENT_OTRS},
        {"CAV_NR", CAV_NR},
        {"WEB_PASUTIJUMS", TF(WEB_PASUTIJUMS)},
        {"PLAN_LAIKS", PLAN_LAIKS},
        {"POZ_MARSRUTA", POZ_MARSRUTA},
        {"MARSRUTS_NO", MARSRUTS_NO},
        {"PZ_BLOK", TF(PZ_BLOK)},
        {"D365_READY", TF(D365_READY)},
        {"IEVDAT", core::now()},
        {"IEVKODS", m_dokuments.lietotajs()},
    };
    // Cleared before the write, so an error thrown from it does not leave the key of an earlier
    // order as the current header.
    ISPASPAV = 0;
    ISPASPAV = IerakstitVienreiz(
        m_dokuments, {QStringLiteral("O_PASPAV"), kolonnas, NR_PAVADZ, DATUMS, 0, OperacijuPiezimes, {}});
}

void TO_paspavTable::O_PASPRCInsert() {
    m_dokuments.PrasitJaunu();
    if (!GalvaIr(ISPASPAV, QStringLiteral("O_paspavTable"), QStringLiteral("O_PASPRCInsert"),
                 QStringLiteral("Nav izveidota pasūtījuma galva !!!")))
        return;
    m_dokuments.sakt();

    bool arpusPvn = false;
    {
        // The client is taken from the stored header and not from ISKLIENT, so this also holds for
        // an order that was found. Either flag being "T" makes the line's VAT rate 0.
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("SELECT K.NAVAPGRNOD, K.NAVAPGRNOD2 FROM O_PASPAV P JOIN N_KLIENT K "
                                   "ON K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
        q.setParam(u"ISN", ISPASPAV);
        q.open();
        if (!q.eof())
            arpusPvn =
                q.field(0).asString() == QLatin1String("T") || q.field(1).asString() == QLatin1String("T");
    }

    RindasPrece prece;
    // The key counts just when both articles are empty; otherwise the article search decides and
    // ISPRECE is ignored.
    if (ARTIKULS.isEmpty() && ARTIKULS2.isEmpty() && ISPRECE != 0) {
        prece = PrecePecIsn(m_dokuments.savienojums(), ISPRECE);
        if (prece.ISN == 0) {
            // An unknown key falls back to goods 1. The key is set by hand as well, so the line
            // still points to goods 1 when that read gives nothing.
            ISPRECE = 1;
            prece = PrecePecIsn(m_dokuments.savienojums(), 1);
            prece.ISN = 1;
        }
    } else {
        prece = PrecePecTeksta(m_dokuments.savienojums(), ARTIKULS, MekletArtikuls5 ? 5 : 1);
        if (prece.ISN == 0) {
            // Goods not found are created from the members. This has to come before the line price
            // is worked out, because their price 1 starts from CENA as the caller gave it.
            JaunaPrece jauna = JaunaPreceNo(ARTIKULS, ARTIKULS2, GNOS, NODOKLIS, MERVIENIBA);
            jauna.ARTIKULS7 = ARTIKULS7;
            jauna.REG_NR = PIEG_REG_NR;
            jauna.IDKODS = LOG_IDKODS;
            jauna.SKKASTE = SKKASTE;
            jauna.ISPRGRUPA = ISPRGRUPA;
            // price 1 of the new goods: the line price as it came, without VAT unless it includes it
            jauna.PARDCENA1 = CenaArPVN ? CENA : CENA / (1 + NODOKLIS / 100);
            prece = IevietotPreci(m_dokuments.savienojums(), m_dokuments.lietotajaDati(), jauna);
        }
    }

    // The purchase price wins over CenaArPVN and is taken undivided. Otherwise VAT is removed at
    // the goods' own rate: 12.10 at 21 % becomes 10.00. CENA itself is overwritten, so the caller
    // sets it again for the next line.
    if (CenaNoIepirkuma)
        CENA = prece.NEWIEPCENA;
    else if (CenaArPVN)
        CENA = CENA / (1 + prece.NODOKLIS / 100);
    // Prices nearer to zero than 0.0001 or beyond ten million either way are written as 0; exactly
    // 10000000 still passes.
    const double cena = std::abs(CENA) < 0.0001 || std::abs(CENA) > 10000000 ? 0.0 : CENA;
    int sertifikats = ISSERTIF != 0 ? ISSERTIF : prece.ISSERTIF1;
    if (sertifikats == 0) sertifikats = 1;

    const Kolonnas kolonnas = {
        {"ISPASPAV", ISPASPAV},
        {"ISPRECE", prece.ISN},
        {"CENA", cena},
        {"DAUDZUMS", DAUDZUMS},
        {"NODOKLIS", arpusPvn ? 0.0 : prece.NODOKLIS},
        {"ATLAIDE", PIECENOJ},
        {"ISSERTIF", sertifikats},
        {"APSTIPRIN_DAUDZ", APSTIPRIN_DAUDZ},
        {"PIEZIMES", PIEZIMES.left(250)},
        {"PIEZIMES2", PIEZIMES2},
        {"ATKR_DAUDZ", ATKR_DAUDZ},
        {"VALUTA", VALUTA},
        {"PVN_REVERSS", prece.PVN_REVERSS},
        {"VARAIZVIETOT", VARAIZVIETOT},
        {"CIETIN_ARTIK", CIETIN_ARTIK},
    };
    // a caller that found the order instead of writing it gets its date and number
    if (!DatumsDots(DATUMS, 9) || NR_PAVADZ.isEmpty()) {
        // Both members are replaced even if just one was missing, because the two go with the row
        // into IerakstitVienreiz and must belong to the same order.
        db::Query q(m_dokuments.savienojums(),
                    QStringLiteral("SELECT DATUMS, NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"));
        q.setParam(u"ISN", ISPASPAV);
        q.open();
        if (!q.eof()) {
            DATUMS = q.field(0).asDate();
            NR_PAVADZ = q.field(1).asString();
        }
    }
    RindasISN = 0;
    RindasISN = IerakstitVienreiz(
        m_dokuments,
        {QStringLiteral("O_PASPRC"), kolonnas, NR_PAVADZ, DATUMS, prece.ISN, OperacijuPiezimes, {}});
}

// Makes the order found the current header, so lines can be added to it. The number is compared
// whole, while O_PASPAVInsert stores its first 15 characters. The CAST gives the parameter a width
// of its own, so a text longer than the column can be compared instead of being refused.
int TO_paspavTable::AtrastPasutijumu(int klients, const QString& numurs, const QDate& datums) {
    ISPASPAV =
        PirmaAtslega(m_dokuments.savienojums(),
                     QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE ISKLIENT = :K AND NR_PAVADZ = "
                                    "CAST(:NR AS VARCHAR(1000)) AND DATUMS = :D"),
                     {{"K", klients}, {"NR", numurs}, {"D", datums}});
    return ISPASPAV;
}
