/*
 * Builds two variants of the full receiving form in one class, with the kind given to the
 * constructor deciding the titles, the statement, the calculated fields, the totals and the extent
 * of the costs band. The constructor lays the page out from top to bottom: header, lines table,
 * totals, costs, closing texts and footer. It keeps pointers to the elements that sagatavot later
 * adjusts from the settings, so that step relies on a finished layout.
 */
#include "documents/sanemsana/PrIenakPilnas.h"

#include "common/logi/Izskats.h"

TPrIenakPilna::TPrIenakPilna(db::Connection& db, PrIenakVeids veids)
    : TPrIenakSaime(db,
                    veids == PrIenakVeids::ArSkaituKaste ? QStringLiteral("PrIenak_2")
                                                         : QStringLiteral("PrIenakBezPardCenas"),
                    veids == PrIenakVeids::ArSkaituKaste
                        ? QStringLiteral("IENĀKOŠĀ PAVADZĪME")
                        : QStringLiteral("IENĀKOŠĀ PAVADZĪME BEZ PĀRDOŠANAS CENĀM"),
                    PrIenakRindasSql(veids) + QStringLiteral(" ORDER BY O_PRECE.ISN"),
                    veids == PrIenakVeids::ArSkaituKaste
                        ? QStringLiteral("SAŅEMŠANAS PAVADZĪME Nr. ")
                        : QStringLiteral("IENĀKOŠĀ PAVADZĪME BEZ PĀRDOŠANAS CENĀM Nr. ")),
      m_veids(veids) {
    const bool kastes = veids == PrIenakVeids::ArSkaituKaste;
    QuickRep1.page = rep::PageSetup::a4(true);
    ReportSQL.addCalcField(QStringLiteral("CenaValuta"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("SummaValuta"), db::FieldType::Real);
    // Piecenojums and Daudzums2 exist only in the variant with boxes, so the handler below must
    // fill them under the same flag.
    if (kastes) {
        ReportSQL.addCalcField(QStringLiteral("Piecenojums"), db::FieldType::Real);
        ReportSQL.addCalcField(QStringLiteral("Daudzums2"), db::FieldType::Real);
    }
    PrIenakFormati(ReportSQL);
    // The flag is captured by value because the handler runs after the constructor's local
    // variables are gone.
    ReportSQL.onCalcFields = [kastes](db::DataSet& ds) {
        PrIenakValutasLauki(ds, kastes);
        if (kastes) {
            const double sk = ds.field(u"SKKASTE").asDouble();
            const double d = ds.field(u"DAUDZUMS").asDouble();
            // Quantity divided by SKKASTE: 24 with 6 gives 4; with 0 the quantity itself, 24, is
            // kept, which avoids a division by zero.
            ds.field(u"Daudzums2").setValue(sk != 0 ? d / sk : d);
        }
    };

    PrIenakGalva(QuickRep1, 277, &QRLabelTitle);
    const rep::Table t = PrIenakTabula(QuickRep1, veids);
    DTNosaukums = t.value(QStringLiteral("DTNosaukums"));

    rep::Band* kopa = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand4"), 7);
    kopa->frame.top = true;
    const QFont b8 = rep::defaultFont(8, true);
    kopa->addLabel(QStringLiteral("QRLabelKopa"), 0, 1, 20, 4.5, QStringLiteral("Kopā"))->font = b8;
    // Puts a total under a lines column by taking its left edge and width, so the column must
    // exist in this variant's table. With `summa` the field is added up over the lines; otherwise
    // the field's own value is printed.
    auto zem = [&](const char* name, const char* kolonna, const char* field, bool summa) {
        const rep::Element* k = t.value(QString::fromLatin1(kolonna));
        rep::Element* e =
            summa ? kopa->addSum(QString::fromLatin1(name), k->left, 1, k->width, 4.5,
                                 QuickRep1.addSum(QString::fromLatin1(name), QString::fromLatin1(field)),
                                 QStringLiteral("#0.000"))
                  : kopa->addField(QString::fromLatin1(name), k->left, 1, k->width, 4.5,
                                   QString::fromLatin1(field));
        e->font = b8;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    zem("QRDBTextBez", "DTSummaBezPVN", "BEZPVNSUMMA", false);
    zem("QRDBTextKop", "DTSummaArPVN", "KOPSUMMA", false);
    zem("QRDBTextPVN", "DTIepPVN", "PVNSUMMA", false);
    if (kastes) {
        zem("QRExprDaudz", "DTDaudzums", "DAUDZUMS", true);
        zem("QRExprDaudz2", "DTDaudzums2", "Daudzums2", true);
        zem("QRDBTextPardKop", "DTPardSumma", "PARDKOPSUMMA", false);
        zem("QRDBTextPardPVN", "DTPardPVN", "PARDPVNSUMMA", false);
    } else {
        zem("QRExprValuta", "DTSummaValuta", "SummaValuta", true);
    }

    // The variant with boxes gets the currency amounts and all other costs, the other variant
    // neither; the fourth cost's date and number are left out in both.
    m_iz = PrIenakIzmaksas(
        Savienojums(), kopa, [this](const QString& f) { return galva(f); }, kastes, false, kastes);
    if (kastes) {
        m_iz.lbl("QRLabelKurss", 0, 22, 40, QStringLiteral("Valūtas kurss :"));
        m_iz.fld("QRDBTextKurss", 41, 22, 25, "VAL_KURSS");
        m_iz.lbl("QRLabelValuta", 0, 26.8, 40, QStringLiteral("Valūta :"));
        m_iz.fld("QRDBTextValuta", 41, 26.8, 25, "VALUTA")->align = Qt::AlignLeft | Qt::AlignTop;
    }
    // The closing texts start at 50, so the band needs height below that.
    m_iz.band->height = 60;
    PrIenakBeiguTeksti(Savienojums(), m_iz, 50);
    PrIenakKajene(QuickRep1, 277);
}

// Reads the font and captions through the connection at each call, changing elements the
// constructor created.
void TPrIenakPilna::sagatavot() {
    DTNosaukums->charset = IrKrievuFonts(Savienojums());
    // the form without sale prices keeps its design captions
    if (m_veids == PrIenakVeids::ArSkaituKaste) PrIenakCitasUzraksti(Savienojums(), m_iz);
}
