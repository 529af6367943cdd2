/*
 * Describes the columns of the output VAT appendix and, at each run, reads its rows, prints them
 * and writes them to a file. It shares the row type PVN1Rinda with the domestic input VAT appendix
 * but has its own reader and writer, PVN3Rindas and RakstitPVN3Xml.
 */
#include "reports/declarations/PrPVN_3_1000Form.h"

TPrPVN_3_1000::TPrPVN_3_1000(db::Connection& db)
    : TPVNPielikums(
          db, QStringLiteral("PrPVN_3_1000"),
          QStringLiteral("3. Nodoklis par piegādātām precēm un sniegtajiem pakalpojumiem"),
          {{"Darījuma partnera nosaukums", "KLIENTS", "", 70, Qt::AlignLeft},
           {"Darījuma partnera PVN reģistrācijas numurs", "PVNKODS", "", 35, Qt::AlignLeft},
           {"PVN deklarācijas rindas Nr.", "PVN_RINDASNR", "", 20, Qt::AlignHCenter},
           {"Preču vai pakalpojumu vērtība bez PVN (EUR)", "BEZPVNSUMMA", "#0.00", 32, Qt::AlignRight, true},
           {"PVN (EUR)", "PVNSUMMA", "#0.00", 30, Qt::AlignRight, true},
           {"dokumenta veids", "DokumentaVeids", "", 20, Qt::AlignHCenter},
           {"numurs", "ShNumurs", "", 40, Qt::AlignLeft},
           {"datums", "DATUMS", "dd.MM.yyyy", 30, Qt::AlignHCenter}},
          {{6, QStringLiteral("Attaisnojuma dokuments")}}) {}

void TPrPVN_3_1000::Sagatavot() {
    const PVN1Pieprasijums p = Pieprasijums();
    db::Transaction& t = Lasisana();
    // Closes a transaction left open before, so that rows and firm are read together in a new one.
    if (t.active()) t.commit();
    m_dati = PVN3Rindas(Savienojums(), t, p);
    const EdsFirma firma = LasitEdsFirmu(Savienojums(), t);
    t.commit();

    m_rindas.clear();
    // The third value is the row number of the VAT declaration, matching the third column. Unset
    // amounts and invalid dates are passed as empty values, not as 0 or a false date.
    for (const PVN1Rinda& r : m_dati)
        m_rindas.append({r.klients, r.pvnKods, r.deklaracijasRinda,
                         r.bezPvn ? QVariant(*r.bezPvn) : QVariant(), r.pvn ? QVariant(*r.pvn) : QVariant(),
                         r.DokumentaVeids(), r.Numurs(),
                         r.datums.isValid() ? QVariant(r.datums) : QVariant()});
    Galva(firma);
    RakstitFailu(QStringLiteral("EDS_PVN_3_1000.XML"),
                 [&](const QString& cels) { RakstitPVN3Xml(cels, firma, DatumsNo, m_dati); });
}
