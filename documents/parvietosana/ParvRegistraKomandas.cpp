#include "common/data/Accessors.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasForma.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "settings/LietotajaIzvelne.h"

#include <QAction>
#include <QMenuBar>

namespace {

int pdTekosa(const db::DataSet& d) {
    auto& ds = const_cast<db::DataSet&>(d);
    return ds.active() && ds.row() >= 0 ? ds.field(u"ISN").asInt() : 0;
}

} // namespace

TDrukasForma* To_parpav::PavadzimesForma(bool ainava) {
    auto* f = dynamic_cast<TDrukasForma*>(OpenWindow(Window::PrParvietPZ, this));
    if (!f) return nullptr;
    f->setProperty("RindasKartiba", KartibaO_PARPRC);
    f->setProperty("VeidotXLS", opcija("PapildusDBF"));
    f->setProperty("KartotPecGrupas", opcija("KartotPecGrupas"));
    f->setProperty("KartotPecGrupas2Nos", opcija("KartotPecGrupas2Nos"));
    f->QuickRep1.page.landscape = ainava;
    return f;
}

void To_parpav::DrukatPavadzimi(bool ainava) {
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0) return;
    TDrukasForma* f = PavadzimesForma(ainava);
    if (!f) return;
    f->setProperty("PavadzISN", isn);
    f->QuickRep1.preview(this);
    // a print from the preview may have locked it
    MakeO_PAVADZSQL(isn, false);
}

void To_parpav::BtKopetClick() {
    const int isn = pdTekosa(O_PARPAV);
    // the button is grey without the right; a shortcut or a stale state still meets this check
    if (isn == 0 || !TiesJauns) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("BtKopetClick1"),
                                    QStringLiteral("Vai tiešām vēlaties kopēt šo pavadzīmi ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    const ParvKopija k = ParvKopet(isn, LietotajaNodalas);
    if (!k.Zinojums.isEmpty()) ui::msg().show(k.Zinojums);
    if (k.Isn == 0) return;
    MakeO_PAVADZSQL(k.Isn, false);
    AtjaunotGalvasPogas();
    if (!k.Izlaistas.isEmpty())
        ui::msg().show(QStringLiteral("Nepietiek atlikuma, nav kopētas rindas:\n") +
                       k.Izlaistas.join(QLatin1Char('\n')));
}

void To_parpav::BtPrintClick() {
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0) return;
    // only a transfer that may be changed now is merged; any other prints as it is
    if (opcija("PirmsDrukasApvienot")) ApvienotAtkartotosArtikulus(isn);
    DrukatPavadzimi(false);
}

void To_parpav::Druktpavadzmesvismiezmtajm1Click() {
    std::vector<qint64> iezimetas = grdO_PARPAV->markedKeys();
    if (iezimetas.empty()) return;
    TGetPZSkaits* skaits = RaditGetPZSkaits(this);
    if (skaits->Izvele(this) != QDialog::Accepted || skaits->Nedrukat) return;
    bool ok = false;
    int kopijas = skaits->shLabelCount->text().trimmed().toInt(&ok);
    if (!ok || kopijas < 1) kopijas = 1;
    TDrukasForma* f = PavadzimesForma(false);
    if (!f) return;
    f->QuickRep1.printer.copies = kopijas;
    int pedeja = 0;
    for (const qint64 isn : iezimetas) {
        O_PARPAV.locate(u"ISN", int(isn));
        f->setProperty("PavadzISN", int(isn));
        f->QuickRep1.print(kopijas);
        pedeja = int(isn);
    }
    MakeO_PAVADZSQL(pedeja, false);
}

void To_parpav::Cenunesakritbasatskaite1Click() {
    const int isn = pdTekosa(O_PARPAV);
    if (isn == 0) return;
    auto* f = dynamic_cast<TDrukasForma*>(OpenWindow(Window::PrCenuParbaude, this));
    if (!f) return;
    f->setProperty("PavadzISN", isn);
    f->QuickRep1.preview(this);
}

void To_parpav::Konfiguresana1Click() {
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(this);
    k->Izvelne = MainMenu;
    k->Kolonna = QStringLiteral("MENU_O_PARPAV");
    k->showModal(this);
}
