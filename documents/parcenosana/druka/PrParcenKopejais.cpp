#include "documents/parcenosana/druka/PrParcenKopejais.h"

#include "common/data/MainFormDati.h"
#include "common/stock/Cenas.h"

QString ParcenArtikulaKolonna(int n) {
    return n >= 2 && n <= 6 ? QStringLiteral("N_KLPREC.ARTIKULS%1").arg(n)
                            : QStringLiteral("N_KLPREC.ARTIKULS");
}

void ParcenIepCenasLauks(db::DataSet& ds) {
    ds.addCalcField(QStringLiteral("IepCena"), db::FieldType::Real);
    ds.onCalcFields = [](db::DataSet& d) {
        d.field(u"IepCena")
            .setValue(PedejaIepirkumaCena(d.field(u"ISPRECE").asInt(), d.field(u"ISNODALA").asInt(),
                                          QStringLiteral("CENA*(1+ATLAIDE/100)"), {},
                                          d.field(u"DATUMS").asDate()));
    };
}

void ParcenIepCenasKarodzini(TDrukasForma& f) {
    const bool slept = MainFormDati && MainFormDati->NERADITIEPCENU;
    f.QuickRep1.element(QStringLiteral("labIepCena"))->enabled = !slept;
    rep::Element* iep = f.QuickRep1.element(QStringLiteral("dtIepCena"));
    iep->enabled = !slept;
    const bool iezimet = MainFormDati && MainFormDati->NERIEPCENUIEZIM;
    iep->onPrint = [&f, iezimet](QString& teksts) {
        if (iezimet && f.ReportSQL.field(u"NERIEPCENUUSER").asString() == QLatin1String("T"))
            teksts = QStringLiteral("---");
    };
}

void ParcenFirmasNosaukums(rep::Band* galva, double platums) {
    rep::Element* firma = galva->addLabel(QStringLiteral("shISIORGNOS"), platums - 137, 5, 137, 4.5, {});
    firma->font = rep::defaultFont(9, true);
    firma->align = Qt::AlignRight | Qt::AlignTop;
}
