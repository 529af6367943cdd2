#pragma once
#include "common/output/DrukasForma.h"

#include <QStringList>

// The return waybill print form: one O_ATGPAV with its lines O_ATGPRC, a return to a supplier
// (FROM_WHAT 1) or from a buyer (FROM_WHAT 2). The caller sets IsnAtgPav, OtraisArtikuls and the
// user's full name, then previews, prints or exports QuickRep1; every run reads the database anew.
class TPrAtgriezsana : public TDrukasForma {
public:
    explicit TPrAtgriezsana(db::Connection& db);

    int IsnAtgPav = 0;
    bool OtraisArtikuls = false; // print ARTIKULS2 in the article column
    // The signed-in user's, signing the side of the firm (or the run value of the same name).
    QString LietotajaPilnaisVards;

    // Run values: set by the run's preparation and the print handlers.
    double PrecuSumma = 0;
    double Pvn5Summa = 0;
    double Pvn12Summa = 0;
    double DepozitaTarasSumma = 0;

    db::DataSet N_ISI;

    rep::Band* QRTitleBand = nullptr;
    rep::Band* ChildBand2 = nullptr;
    rep::Band* QRTitle = nullptr;
    rep::Band* QRBand3 = nullptr;
    rep::Band* QRBand2 = nullptr;
    rep::Band* QRBand4 = nullptr;
    rep::Band* ChildBand1 = nullptr;
    rep::Band* bndReverss = nullptr;
    rep::Band* ChildBand4 = nullptr;

    rep::Element* lbSysDate = nullptr;
    rep::Element* lbIeksNr = nullptr;
    rep::Element* TitleTXT = nullptr;
    rep::Element* TextNumurs = nullptr;
    rep::Element* TextDatums = nullptr;
    rep::Element* NosutGNOS = nullptr;
    rep::Element* NosutGNOS1 = nullptr;
    rep::Element* NosutJuridAdrese1 = nullptr;
    rep::Element* NosutTirdzAdrese = nullptr;
    rep::Element* NosutTirdzAdrese1 = nullptr;
    rep::Element* NosutRegNr1 = nullptr;
    rep::Element* NosutNodMaksKods1 = nullptr;
    rep::Element* NosutBanka1 = nullptr;
    rep::Element* NosutKonts1 = nullptr;
    rep::Element* SanGNOS = nullptr;
    rep::Element* SanGNOS1 = nullptr;
    rep::Element* SanJuridAdrese1 = nullptr;
    rep::Element* SanTirdzAdrese = nullptr;
    rep::Element* SanTirdzAdrese1 = nullptr;
    rep::Element* SanRegNr1 = nullptr;
    rep::Element* SanNodMaksKods1 = nullptr;
    rep::Element* SanBanka1 = nullptr;
    rep::Element* SanKonts1 = nullptr;
    rep::Element* shSoferis = nullptr;
    rep::Element* DTNosaukums = nullptr;
    rep::Element* lbSummaBezPVN = nullptr;
    rep::Element* lbPapildSummaBezPVN = nullptr;
    rep::Element* BrivTekstsBeigas = nullptr;
    rep::Element* shSummaKonti = nullptr;
    rep::Element* shPVN12Label = nullptr;
    rep::Element* shPVN12Value = nullptr;
    rep::Element* shPVN5Label = nullptr;
    rep::Element* shPVN5Value = nullptr;
    rep::Element* shPVNKonti = nullptr;
    rep::Element* lbR_Atsifrejums = nullptr;

    // The lines of the reverse-charge memo ("R2: 150.00 EUR").
    QStringList R_Atsifrejums;

    void QuickRep1BeforePrint() override;
    void ReportSQLCalcFields(db::DataSet& ds);
    void QRBand2AfterPrint(bool printed);
    void DTArtikulsPrint(QString& value);
    void QRDBText7Print(QString& value);
    void shAtgrNoPZPrint(QString& value);
    void QRLabel18Print(QString& value);
    void QRExpr2Print(QString& value);
    void shAtlaideSumPrint(QString& value);
    void shDepozitaTaraPrint(QString& value);
    void shCitasIzmSumaPrint(QString& value);
    void QRLabel3Print(QString& value);
    void QRDBText5Print(QString& value);
    void lbSysDatePrint(QString& value);
    void QRLabel5Print(QString& value);
    void QRLabel10Print(QString& value);
    void DatVardIzsniedzaPrint(QString& value);
    void DatVardPienemaPrint(QString& value);
    void QRLabel16Print(QString& value);

protected:
    // The waybill with the goods' 9th sale price and its sum in place of the VAT rate, one reduced-rate
    // VAT pair for 5 and 12 %, no reverse-charge or deposit lines, and the firm's own requisites for
    // the firm named `pasuRekvizituFirma` whatever the return chose.
    TPrAtgriezsana(db::Connection& db, const QString& name, const QString& caption, bool cena9);
    bool m_cena9 = false;
    double m_defPvn = 0; // the settings' default VAT rate at the run
    QString m_pasuRekvizituFirma;
    rep::Element* QRLabel13 = nullptr;

private:
    void veidotJoslas();
    // A column of the header: the current row of ReportSQL; NULL when there is no line.
    db::Value galva(const QString& field) const;
    rep::DataSetRows m_isiRows{N_ISI};
};
