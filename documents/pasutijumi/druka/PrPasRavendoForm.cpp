/*
 * Prints a list of order lines narrowed by dates, shipping state, agent, department and client.
 * The public members carry the choice and have to be set before printing. QuickRep1BeforePrint
 * uses them twice, first for the captions that tell the reader what was chosen and then for the
 * conditions of the query, so a new filter needs a change in both halves. IzpildesStatusaTeksts
 * supplies the wording for the state.
 */
#include "documents/pasutijumi/druka/PrPasRavendoForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"
#include "platform/report/Columns.h"

// The numbers are the ones compared with O_PASPAV.ATKR_FLAG in the query. For -1 the query gets no
// such condition, which agrees with the text returned here by default.
QString IzpildesStatusaTeksts(int statuss) {
    switch (statuss) {
    case 0:
        return QStringLiteral("Viss neatkrauts");
    case 1:
        return QStringLiteral("Daļēji atkrauts");
    case 2:
        return QStringLiteral("Pilnībā atkrauts");
    default:
        return QStringLiteral("Visi pasūtījumi");
    }
}

TPrPasRavendo::TPrPasRavendo(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasRavendo"), QStringLiteral("Pasūtījumu saraksts")) {
    QuickRep1.printIfEmpty = true;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    PasutSarakstaGalva(QuickRep1, 130);
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 25);
    const std::pair<const char*, const char*> rindas[] = {{"lbNodala", "Nodaļa/Noliktava (-s):"},
                                                          {"lbKlients", "Klients(-i) :"},
                                                          {"lbTermins", "Pasūtījumu termiņš:"},
                                                          {"lbAgents", "Preču prupas aģenti:"},
                                                          {"lbStatuss", "Izpildes statuss :"}};
    double y = 1;
    // Each name yields two elements: "lbNodala" is the value, left empty until printing, and
    // "lbNodalaCap" its fixed caption. The captions hold Latvian letters and are read as UTF-8,
    // while the names are plain ASCII. Five rows of 4.5 from y = 1 end at 23.5, inside the band's
    // height of 25.
    for (const auto& [nos, cap] : rindas) {
        t->addLabel(QString::fromLatin1(nos) + QStringLiteral("Cap"), 0, y, 45, 4.5, QString::fromUtf8(cap))
            ->font = b9;
        t->addLabel(QString::fromLatin1(nos), 46, y, 144, 4.5, QString())->font = f9;
        y += 4.5;
    }
    rep::Table tab = rep::addTable(
        QuickRep1,
        {{.caption = "Datums", .field = "DATUMS", .width = 18, .mask = "dd.mm.yyyy"},
         {.caption = "Numurs", .field = "NR_PAVADZ", .width = 18},
         {.caption = "Termiņš", .field = "DAT_PIEGADE", .width = 18, .mask = "dd.mm.yyyy"},
         {.caption = "Klients", .field = "KLIENTS", .width = 36, .stretch = true},
         {.caption = "Preču grupa", .field = "PRECU_GR", .width = 28, .stretch = true},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 39, .stretch = true},
         {.caption = "Daudzums", .field = "DAUDZUMS", .width = 16, .align = Qt::AlignRight},
         {.caption = "Cena", .field = "CENA", .width = 10, .align = Qt::AlignRight, .mask = "#0.00"}});
    tab.header->frame.top = true;
    tab.header->frame.bottom = true;
}

void TPrPasRavendo::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    // The period is added after the translation, so the text to be translated stays the same
    // whatever dates are chosen.
    QuickRep1.title = TranslateLine(QStringLiteral("TPrPasRavendo"), QStringLiteral("QuickRep1BeforePrint"),
                                    QStringLiteral("Pasūtījumu saraksts ar preču grupām")) +
                      QLatin1Char(' ') + core::dateText(DatumsNo) + QStringLiteral(" - ") +
                      core::dateText(DatumsLidz);
    // A key of 0 means no restriction, so it gives an empty caption without a database lookup; for
    // another key the GNOS of that record is read.
    auto nosaukums = [this](const char* tabula, int isn) {
        return isn ? GetNotUseString(Savienojums(), QString::fromLatin1(tabula), isn, QStringLiteral("GNOS"))
                   : QString();
    };
    el("lbNodala")->caption = nosaukums("N_DEPART", NodalaIsn);
    el("lbKlients")->caption = nosaukums("N_KLIENT", KlientaIsn);
    el("lbTermins")->caption =
        core::dateText(TerminsNo) + QStringLiteral(" - ") + core::dateText(TerminsLidz);
    el("lbAgents")->caption = nosaukums("N_AGENTS", AgentaIsn);
    el("lbStatuss")->caption = IzpildesStatusaTeksts(IzpildesStatuss);

    ReportSQL.close();
    // Parameters from an earlier print have to go, because some are set under conditions: without
    // this, STATUSS from a filtered run would remain when the next statement no longer names it.
    ReportSQL.clearParams();
    // Both date ranges apply to each print and include their end dates. An order with a null
    // DAT_PIEGADE matches no range and is left out, as is a line whose goods have no matching
    // group, since the joins are inner. The text ends inside the WHERE clause so that further
    // conditions can follow with AND.
    QString sql = QStringLiteral("SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPAV.DAT_PIEGADE, "
                                 "N_KLIENT.GNOS KLIENTS, O_PASPRC.DAUDZUMS, "
                                 "O_PASPRC.CENA, N_KLPREC.GNOS PRECE, N_PRGRUP.GNOS PRECU_GR FROM O_PASPAV, "
                                 "N_KLIENT, O_PASPRC, N_KLPREC, "
                                 "N_PRGRUP WHERE O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPRC.ISPASPAV = "
                                 "O_PASPAV.ISN AND N_KLPREC.ISN = "
                                 "O_PASPRC.ISPRECE AND N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN AND O_PASPAV.DATUMS "
                                 "BETWEEN :DNO AND :DLIDZ AND "
                                 "O_PASPAV.DAT_PIEGADE BETWEEN :TNO AND :TLIDZ");
    ReportSQL.setParam(QStringLiteral("DNO"), db::Value(DatumsNo));
    ReportSQL.setParam(QStringLiteral("DLIDZ"), db::Value(DatumsLidz));
    ReportSQL.setParam(QStringLiteral("TNO"), db::Value(TerminsNo));
    ReportSQL.setParam(QStringLiteral("TLIDZ"), db::Value(TerminsLidz));
    // The test is for zero or more, unlike the keys below, because 0 is a real state here: nothing
    // shipped.
    if (IzpildesStatuss >= 0) {
        sql += QStringLiteral(" AND O_PASPAV.ATKR_FLAG = :STATUSS");
        ReportSQL.setParam(QStringLiteral("STATUSS"), IzpildesStatuss);
    }
    // With agent 1 the search text is ",1,": a MANAGER of "12,1," becomes ",12,1," and matches,
    // while "12," becomes ",12," and does not. A group whose MANAGER is null is left out once an
    // agent is chosen, since joining text to null gives null.
    if (AgentaIsn) {
        // the manager list is keys each ended by a comma: a leading comma makes every entry whole, so
        // agent 1 does not match a group of agent 12
        sql += QStringLiteral(" AND (',' || N_PRGRUP.MANAGER) CONTAINING :AGENTS");
        ReportSQL.setParam(QStringLiteral("AGENTS"),
                           QLatin1Char(',') + QString::number(AgentaIsn) + QLatin1Char(','));
    }
    if (NodalaIsn) {
        sql += QStringLiteral(" AND O_PASPAV.ISNODALA = :NODALA");
        ReportSQL.setParam(QStringLiteral("NODALA"), NodalaIsn);
    }
    if (KlientaIsn) {
        sql += QStringLiteral(" AND O_PASPAV.ISKLIENT = :KLIENTS");
        ReportSQL.setParam(QStringLiteral("KLIENTS"), KlientaIsn);
    }
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // The order clause has to be added last, after the optional conditions. The line's ISN as the
    // final key keeps the lines of one order in a fixed sequence.
    ReportSQL.setSelectSql(sql +
                           QStringLiteral(" ORDER BY O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, O_PASPRC.ISN"));
    ReportSQL.open();
    ReportSQL.fetchAll();
    ReportSQL.first();
}
