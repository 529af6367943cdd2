/*
 * Supplies the parts both act forms are built from, in two groups. The constructors call the
 * layout functions, which create elements under fixed names; before each run the other functions
 * look those names up to apply user flags, the firm, the title and the comment. An element must
 * therefore have been created before the function that fills it is called.
 */
#include "documents/parcenosana/druka/PrParcenKopejais.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/stock/Cenas.h"

// The result is spliced into the SELECT text, so the range check also limits it to six column
// names: 4 gives N_KLPREC.ARTIKULS4, while 0 and 7 both give N_KLPREC.ARTIKULS.
QString ParcenArtikulaKolonna(int n) {
    return n >= 2 && n <= 6 ? QStringLiteral("N_KLPREC.ARTIKULS%1").arg(n)
                            : QStringLiteral("N_KLPREC.ARTIKULS");
}

void ParcenIepCenasLauks(db::DataSet& ds) {
    ds.addCalcField(QStringLiteral("IepCena"), db::FieldType::Real);
    // This assignment replaces a handler set earlier, so a form with more calculated fields must
    // wrap this one afterwards. The expression adds ATLAIDE, so a reduction is a negative number:
    // CENA 10 with ATLAIDE -5 gives 9.50.
    ds.onCalcFields = [](db::DataSet& d) {
        d.field(u"IepCena")
            .setValue(PedejaIepirkumaCena(
                *d.connection(), d.field(u"ISPRECE").asInt(), d.field(u"ISNODALA").asInt(),
                QStringLiteral("CENA*(1+ATLAIDE/100)"), {}, d.field(u"DATUMS").asDate()));
    };
}

void ParcenIepCenasKarodzini(TDrukasForma& f) {
    const Lietotajs l = FormasLietotajs(f);
    const bool slept = l.NERADITIEPCENU;
    f.QuickRep1.element(QStringLiteral("labIepCena"))->enabled = !slept;
    rep::Element* iep = f.QuickRep1.element(QStringLiteral("dtIepCena"));
    iep->enabled = !slept;
    const bool iezimet = l.NERIEPCENUIEZIM;
    // The user's flag is copied at this call, so the function must run before every print to
    // follow a change of user. The form is held by reference, and the row is read while printing,
    // which needs NERIEPCENUUSER in the SELECT.
    iep->onPrint = [&f, iezimet](QString& teksts) {
        if (iezimet && f.ReportSQL.field(u"NERIEPCENUUSER").asString() == QLatin1String("T"))
            teksts = QStringLiteral("---");
    };
}

void ParcenFirmasNosaukums(rep::Band* galva, double platums) {
    // Ends flush with the header's right edge: a width of 277 puts it at 140, a width of 190 at
    // 53.
    rep::Element* firma = galva->addLabel(QStringLiteral("shISIORGNOS"), platums - 137, 5, 137, 4.5, {});
    firma->font = rep::defaultFont(9, true);
    firma->align = Qt::AlignRight | Qt::AlignTop;
}

void ParcenIestatitFirmu(TDrukasForma& f) {
    f.QuickRep1.element(QStringLiteral("shISIORGNOS"))->caption = FormasFirma(f).ISIORGNOS;
}

rep::Band* ParcenVirsrakstaJosla(rep::Report& r, double platums, double augstums) {
    const QFont f9 = rep::defaultFont(9);
    rep::Band* t = r.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), augstums);
    rep::Element* virs = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, platums, 9, {});
    QFont lielais = rep::defaultFont(16, true);
    lielais.setItalic(true);
    virs->font = lielais;
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    QFont i9 = f9;
    i9.setItalic(true);
    t->addLabel(QStringLiteral("labNodala"), 0, 12, 35, 4.5, QStringLiteral("Nodaļa/Noliktava :"))->font = f9;
    t->addField(QStringLiteral("dtNodala"), 36, 12, 120, 4.5, QStringLiteral("NODALA"))->font = i9;
    // The band is returned so that a form can add lines of its own; the department line ends at
    // 16.5.
    return t;
}

void ParcenAktaVirsraksts(TDrukasForma& f, const QString& sakums, int akts) {
    QString virsraksts = sakums, komentars;
    db::Query q(f.Savienojums(),
                QStringLiteral("SELECT NR_PAVADZ, DATUMS, KOMENTARS FROM O_PARCPV WHERE ISN = :I"));
    q.setParam(u"I", akts);
    q.open();
    if (!q.eof()) {
        // The number is trimmed so that padding does not part it from the dash: "15  " prints as
        // "Nr. 15-" and then the date.
        virsraksts = sakums + QStringLiteral("Nr. ") + q.field(0).asString().trimmed() + QLatin1Char('-') +
                     q.field(1).asDate().toString(QStringLiteral("dd.MM.yyyy"));
        komentars = q.field(2).asString();
    }
    // Both captions are written even when no act was found, which clears the texts of the previous
    // run.
    f.QuickRep1.element(QStringLiteral("TitleTXT"))->caption = virsraksts;
    f.QuickRep1.element(QStringLiteral("labKomentars"))->caption = komentars;
}

// The purchase-price column gets explicit element names because ParcenIepCenasKarodzini finds its
// caption and value by them.
std::vector<rep::Column> ParcenPrecesKolonnas(double artikuls, double nosaukums) {
    return {
        {.caption = "Artikuls", .field = "ARTIKULS", .width = artikuls},
        {.caption = "Zovade nosaukums", .field = "PRECE", .width = nosaukums, .stretch = true},
        {.caption = "Iepirkuma cena bez PVN",
         .field = "IepCena",
         .width = 18,
         .align = Qt::AlignRight,
         .mask = "#0.000",
         .name = "dtIepCena",
         .captionName = "labIepCena"},
    };
}

rep::Table ParcenAktaTabula(rep::Report& r, const std::vector<rep::Column>& kolonnas) {
    rep::Table tab = rep::addTable(r, kolonnas, {.headerHeight = 9});
    tab.header->frame = {.top = true, .bottom = true, .left = true, .right = true};
    tab.summary->frame = {.top = true, .bottom = true, .left = true, .right = true};
    tab.summary->addLabel(QStringLiteral("labKopa"), 0, 1, 40, 4, QStringLiteral("Kopā"))->font =
        rep::defaultFont(8, true);
    // The caller goes on to add its total, comment or signature to the returned table's summary
    // band.
    return tab;
}
