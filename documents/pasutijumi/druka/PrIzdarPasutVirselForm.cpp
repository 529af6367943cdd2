/*
 * Prints the approved order quantities of a period grouped by goods, with totals under each goods
 * and, on request, a child band of stock figures. The caller fills the public selection fields
 * first; QuickRep1BeforePrint then turns them into SQL conditions and parameters, and the child
 * band runs its own queries with the same fields while printing. The Virsel functions for the
 * packages field, the supplier condition and the heading also serve the report by departments, so
 * a change to them alters both. VirselGrupasGalva creates the heading elements that
 * VirselGalvasTeksti later finds by name, so the layout must come first.
 */
#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"
#include "platform/core/Clock.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace {

// Shared by the printed rows and by the sum in VirselAprekinatAtlikumus, so both pick orders by
// the same joins and period. The period includes both end dates. The text stops inside the WHERE
// clause, so whatever is appended has to begin with AND.
const QString kIzdaritasNo = QStringLiteral(
    " FROM N_DEPART, O_PASPAV, O_PASPRC, N_KLPREC WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND "
    "O_PASPAV.ISNODALA = N_DEPART.ISN AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.DATUMS BETWEEN "
    ":DAT_NO AND :DAT_LIDZ ");

// The group text as a whole entry of a department's group list ("|A|B|")
QString grupasIeraksts(const QString& grupa) {
    // The bars on both sides prevent partial matches: "A" becomes "|A|", which is found in "|A|B|"
    // but not in "|AB|".
    return QLatin1Char('|') + grupa + QLatin1Char('|');
}

QString skaitlis(double v) {
    return core::formatFloat(u"0.00", v);
}

// Gives 0 without a package size, because the balance rows always print a number; the Iepakojums
// field stays empty in that case.
double iepakojumi(double daudzums, double skKaste) {
    return skKaste != 0 ? daudzums / skKaste : 0;
}

} // namespace

// Assigning onCalcFields replaces any handler the dataset already has, so a form that needs more
// calculated fields must compute Iepakojums in its own handler too.
void VirselIepakojumaLauks(db::DataSet& ds) {
    ds.addCalcField(QStringLiteral("Iepakojums"), db::FieldType::Real);
    ds.setDisplayFormat(u"Iepakojums", QStringLiteral("0.00"));
    ds.setDisplayFormat(u"APSTIPRIN_DAUDZ", QStringLiteral("0.00"));
    ds.onCalcFields = [](db::DataSet& d) {
        const double kaste = d.field(u"SKKASTE").asDouble();
        // Part packages are kept and not rounded: 30 pieces in packages of 12 give 2.50.
        d.field(u"Iepakojums")
            .setValue(kaste != 0 ? db::Value(d.field(u"APSTIPRIN_DAUDZ").asDouble() / kaste) : db::Value());
    };
}

// Mode 0 matches the supplier recorded on the goods, and every other value matches the client of
// the order. Both conditions use the same parameter name, so callers bind ISKLIENT without looking
// at the mode.
QString VirselPiegadatajaNosacijums(int klientuAtlase) {
    return klientuAtlase == 0 ? QStringLiteral(" AND N_KLPREC.ISPRKLIENT = :ISKLIENT ")
                              : QStringLiteral(" AND O_PASPAV.ISKLIENT = :ISKLIENT ");
}

// Takes up the band down to 18.5, so callers place their own heading rows from 19 on.
void VirselGrupasGalva(rep::Band* b) {
    const QFont b9 = rep::defaultFont(9, true);
    b->addLabel(QStringLiteral("lbVirsraksts"), 0, 1, 120, 7, QStringLiteral("Pasūtītās zovade"))->font =
        rep::defaultFont(13, true);
    b->addLabel(QStringLiteral("lbPiegadatajsCap"), 0, 9, 40, 4.5, QStringLiteral("Piegādātājs :"))->font =
        b9;
    b->addLabel(QStringLiteral("lbPiegadatajs"), 41, 9, 149, 4.5, QString())->font = b9;
    b->addLabel(QStringLiteral("lbPeriodsCap"), 0, 14, 40, 4.5, QStringLiteral("Pasūtījuma periods :"))
        ->font = b9;
    b->addLabel(QStringLiteral("lbPeriods"), 41, 14, 149, 4.5, QString())->font = b9;
}

// The captions are set by element name, so the names here and in VirselGrupasGalva must change
// together.
void VirselGalvasTeksti(TPasutDrukasForma& f, int klientaIsn, const QDate& no, const QDate& lidz) {
    f.QuickRep1.element(QStringLiteral("shISIORGNOS"))->caption = FormasFirma(f).ISIORGNOS;
    f.QuickRep1.element(QStringLiteral("lbPiegadatajs"))->caption =
        GetNotUseString(f.Savienojums(), QStringLiteral("N_KLIENT"), klientaIsn, QStringLiteral("GNOS"));
    f.QuickRep1.element(QStringLiteral("lbPeriods"))->caption =
        core::dateText(no) + QLatin1Char('-') + core::dateText(lidz);
}

// Mixes two time spans: the stock is asked for as of today, while the approved quantity covers the
// selected period. With 50 approved and 20 in stock in the second department the need is 30; with
// 60 in stock it is 0 and not -10.
VirselAtlikumi VirselAprekinatAtlikumus(db::Connection& c, const TPrIzdarPasutVirsel& f, int prece) {
    VirselAtlikumi a;
    const QDate sodien = core::today();
    a.atlikums1 = ZovadeAtlikumsProc(c, &c.shared(), prece, f.Nodala1, sodien);
    a.atlikums2 = ZovadeAtlikumsProc(c, &c.shared(), prece, f.Nodala2, sodien);
    // Filters by NodaluGrupa2, the second warehouse's group, and not by NodaluGrupa, which narrows
    // the printed rows. The need can therefore include departments that are not listed above it.
    const double s = db::scalar<double>(
        c,
        QStringLiteral("SELECT SUM(O_PASPRC.APSTIPRIN_DAUDZ) DAUDZUMS") + kIzdaritasNo +
            VirselPiegadatajaNosacijums(f.KlientuAtlase) +
            QStringLiteral(" AND O_PASPRC.ISPRECE = :PRECE AND N_DEPART.GRUPA CONTAINING :GRUPA"),
        {{QStringLiteral("DAT_NO"), db::Value(f.DatumsNo)},
         {QStringLiteral("DAT_LIDZ"), db::Value(f.DatumsLidz)},
         {QStringLiteral("ISKLIENT"), f.KlientaIsn},
         {QStringLiteral("PRECE"), prece},
         {QStringLiteral("GRUPA"), grupasIeraksts(f.NodaluGrupa2)}});
    a.otraiNoliktavai = std::max(0.0, s - a.atlikums2);
    return a;
}

TPrIzdarPasutVirsel::TPrIzdarPasutVirsel(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrIzdarPasutVirsel"), QStringLiteral("Izdarītie pasūtījumi")) {
    QuickRep1.printIfEmpty = true;
    VirselIepakojumaLauks(ReportSQL);
    PasutAtskaitesGalva(QuickRep1);
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    const Qt::Alignment pa = Qt::AlignRight | Qt::AlignTop;

    // Breaks on the goods' key and not on the name, so two goods with the same name keep separate
    // pages and totals.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("grPrece"), {QStringLiteral("ISPRECE")}, 44, 7);
    rep::Band* gh = g->header();
    gh->newPageBefore = true;
    VirselGrupasGalva(gh);
    const std::pair<const char*, const char*> preces[] = {
        {"PRECE", "Prece :"}, {"ARTIKULS", "Artikuls :"}, {"GNOS4", "Novietojums :"}};
    // The three rows start at 20, 25 and 30 and end at 34.5, clear of the column headings at 38.
    double y = 20;
    for (const auto& [lauks, cap] : preces) {
        gh->addLabel(QString::fromLatin1(lauks) + QStringLiteral("Cap"), 0, y, 40, 4.5,
                     QString::fromUtf8(cap))
            ->font = b9;
        gh->addField(QString::fromLatin1(lauks), 41, y, 149, 4.5, QString::fromLatin1(lauks))->font = f9;
        y += 5;
    }
    rep::Element* d = gh->addLabel(QStringLiteral("lbDaudzums"), 80, 38, 30, 4.5, QStringLiteral("Daudzums"));
    d->font = b9;
    d->align = pa;
    rep::Element* i = gh->addLabel(QStringLiteral("lbIepak"), 112, 38, 30, 4.5, QStringLiteral("Iepak."));
    i->font = b9;
    i->align = pa;

    rep::Band* det = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    det->addField(QStringLiteral("NODALA"), 0, 0.5, 78, 4, QStringLiteral("NODALA"))->font = f9;
    // The offsets 80 and 112 with width 30 recur in the headings, the totals and the balance rows;
    // move them together to keep the columns aligned.
    for (const auto& [x, lauks] : {std::pair{80.0, "APSTIPRIN_DAUDZ"}, std::pair{112.0, "Iepakojums"}}) {
        rep::Element* e =
            det->addField(QString::fromLatin1(lauks), x, 0.5, 30, 4, QString::fromLatin1(lauks));
        e->font = f9;
        e->align = pa;
    }

    rep::Band* gf = g->footer();
    gf->frame.top = true;
    gf->addLabel(QStringLiteral("lbKopa"), 0, 1, 40, 4.5, QStringLiteral("Kopā"))->font = b9;
    const std::pair<const char*, const char*> summas[] = {{"KopaDaudzums", "APSTIPRIN_DAUDZ"},
                                                          {"KopaIepakojums", "Iepakojums"}};
    double x = 80;
    for (const auto& [nos, lauks] : summas) {
        // Passing the group to addSum ties the total to one goods instead of the whole report.
        rep::Element* s = gf->addSum(
            QString::fromLatin1(nos), x, 1, 30, 4.5,
            QuickRep1.addSum(QString::fromLatin1(nos) + QStringLiteral("Sum"), QString::fromLatin1(lauks), g),
            QStringLiteral("0.00"));
        s->font = b9;
        s->align = pa;
        x += 32;
    }

    // the department balances under each goods, while asked for
    rep::Band* at = gf->addChild(QStringLiteral("AtlikumiBand"), 17);
    const char* rindas[] = {"Atlikums1", "Atlikums2", "OtraiNoliktavai"};
    y = 1;
    // Each row gets three empty labels named by its prefix plus Cap, Daudzums or Iepak; the
    // beforePrint handler below builds the same names to fill them.
    for (const char* r : rindas) {
        const QString n = QString::fromLatin1(r);
        at->addLabel(n + QStringLiteral("Cap"), 0, y, 78, 4.5, QString())->font = b9;
        for (const auto& [dx, sufikss] : {std::pair{80.0, "Daudzums"}, std::pair{112.0, "Iepak"}}) {
            rep::Element* e = at->addLabel(n + QString::fromLatin1(sufikss), dx, y, 30, 4.5, QString());
            e->font = f9;
            e->align = pa;
        }
        y += 5;
    }
    // Returning false leaves the band out, and it does so before any balance query runs, so a
    // report without balances does not pay for them.
    at->beforePrint = [this] {
        if (!ArAtlikumiem) return false;
        const int prece = ReportSQL.field(u"ISPRECE").asInt();
        const double kaste = ReportSQL.field(u"SKKASTE").asDouble();
        const VirselAtlikumi a = VirselAprekinatAtlikumus(Savienojums(), *this, prece);
        const auto rinda = [&](const char* n, const QString& cap, double v) {
            const QString s = QString::fromLatin1(n);
            QuickRep1.element(s + QStringLiteral("Cap"))->caption = cap;
            QuickRep1.element(s + QStringLiteral("Daudzums"))->caption = skaitlis(v);
            QuickRep1.element(s + QStringLiteral("Iepak"))->caption = skaitlis(iepakojumi(v, kaste));
        };
        const auto nodala = [this](int isn) {
            return QStringLiteral("Atlikums ") +
                   GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), isn, QStringLiteral("GNOS"));
        };
        rinda("Atlikums1", nodala(Nodala1), a.atlikums1);
        rinda("Atlikums2", nodala(Nodala2), a.atlikums2);
        rinda("OtraiNoliktavai", QStringLiteral("PASŪTĪJUMS otrai NOLIKTAVAI"), a.otraiNoliktavai);
        return true;
    };
}

// Reads the public selection fields, so they must be set before printing starts.
void TPrIzdarPasutVirsel::QuickRep1BeforePrint() {
    VirselGalvasTeksti(*this, KlientaIsn, DatumsNo, DatumsLidz);
    QString sql = QStringLiteral("SELECT N_DEPART.GNOS NODALA, O_PASPRC.APSTIPRIN_DAUDZ, O_PASPAV.ISNODALA, "
                                 "O_PASPRC.ISN, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS4, "
                                 "O_PASPRC.ISPRECE, N_KLPREC.SKKASTE") +
                  kIzdaritasNo + VirselPiegadatajaNosacijums(KlientuAtlase);
    ReportSQL.close();
    // Drops the optional PRECE and GRUPA values of an earlier run, whose conditions may be absent
    // from the new SQL.
    ReportSQL.clearParams();
    ReportSQL.setParam(QStringLiteral("DAT_NO"), db::Value(DatumsNo));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), db::Value(DatumsLidz));
    ReportSQL.setParam(QStringLiteral("ISKLIENT"), KlientaIsn);
    // A key of 0 or less means all goods of the supplier.
    if (ZovadeIsn > 0) {
        sql += QStringLiteral(" AND O_PASPRC.ISPRECE = :PRECE");
        ReportSQL.setParam(QStringLiteral("PRECE"), ZovadeIsn);
    }
    // An empty group means every department.
    if (!NodaluGrupa.isEmpty()) {
        sql += QStringLiteral(" AND N_DEPART.GRUPA CONTAINING :GRUPA");
        ReportSQL.setParam(QStringLiteral("GRUPA"), grupasIeraksts(NodaluGrupa));
    }
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // ISPRECE comes right after the name so that lines of one goods stay together even when names
    // repeat; otherwise the group would break several times for the same goods. Within a goods the
    // departments follow KARTIBA, then their name.
    ReportSQL.setSelectSql(sql +
                           QStringLiteral(" ORDER BY N_KLPREC.GNOS, O_PASPRC.ISPRECE, N_DEPART.KARTIBA, "
                                          "N_DEPART.GNOS, O_PASPRC.ISN"));
    ReportSQL.open();
    // Reads all rows ahead and then returns to the first one, where printing has to begin.
    ReportSQL.fetchAll();
    ReportSQL.first();
}
