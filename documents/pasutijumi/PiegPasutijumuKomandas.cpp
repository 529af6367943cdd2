// The orders register's commands that build supplier orders from orders.
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "documents/pasutijumi/PiegPasutijumuVeidosana.h"
#include "documents/pasutijumi/ValutasIzveleForm.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString ppTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("Pasutijumi"), QString::fromLatin1(atslega),
                         QString::fromUtf8(teksts));
}

} // namespace

void TPasutijumi::VeidotPasutijumuPiegadatajam(const QString& valuta) {
    db::DataSet& g = PasutijumiDati->O_PAVADZ;
    if (!g.active() || g.isEmpty()) return;
    ShIdKods->clear();
    const int numurs = TekPZNr++;
    const int jauns =
        ::VeidotPasutijumuPiegadatajam(PasutijumiDati->conn(), g.field(u"ISN").asInt(), valuta, numurs);
    if (jauns == 0) return;
    MakeO_PAVADZSQL(jauns, false);
    // the clerk replaces the copied client with the supplier and saves the header
    btEditClick();
    IestatitPasutijumaPogas();
    BtPiegadatajs->setFocus();
}

void TPasutijumi::PasPiegValutaClick() {
    const QStringList kodi = ValutuKodi(PasutijumiDati->conn());
    if (kodi.isEmpty() || kodi.first().isEmpty()) return VeidotPasutijumuPiegadatajam(QString());
    TValutasIzvele* d = GetValutasIzvele(this);
    d->cmbValutas->clear();
    d->cmbValutas->addItems(kodi);
    d->cmbValutas->setCurrentIndex(0);
    d->showModal(this);
    VeidotPasutijumuPiegadatajam(d->cmbValutas->currentText());
}

void TPasutijumi::PasPiegNoIezimetajiemClick() {
    const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
    if (iezimetie.empty())
        return ui::msg().show(ppTeksts("PasutPiegadatNoIezim1",
                                       "Nav atzīmēti pasūtījumi, no kā veidot pasūtījumu piegādātājiem !!!"));
    if (ui::msg().ask(ppTeksts("PasutPiegadatNoIezimQ1",
                               "Vai tiešām vēlaties veidot jaunus pasūtījumus no iezīmētajiem ?"),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    {
        ui::Busy busy;
        PasutijumiPiegadatajiemNoIezimetajiem(PasutijumiDati->conn(), iezimetie);
    }
    MakeO_PAVADZSQL(int(iezimetie.back()), true);
}

void TPasutijumi::PasPiegSadalijumsClick() {
    if (!DienaNavBloketa(QDate::currentDate()))
        return ui::msg().show(
            ppTeksts("PasutPiegadat1", "Datums ir bloķēts, jaunu pasūtījumu veidot nedrīkst !!!"));
    const std::vector<qint64> iezimetie = grdO_PASPAV->markedKeys();
    if (iezimetie.empty())
        return ui::msg().show(ppTeksts("PasutPiegadat2", "Nav atlasīts neviens pasūtījums !!!"));
    const QStringList bez = PrecesBezPiegadataja(PasutijumiDati->conn(), iezimetie);
    if (!bez.isEmpty())
        return ui::msg().show(ppTeksts("PasutPiegadat3", "Iezīmētajos pasūtījumos sastopamas zovade bez "
                                                         "piegādātāja, pasūtījums netiks veidots !!!\n") +
                              bez.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (ui::msg().ask(
            ppTeksts("PasutPiegadatQ1", "Vai tiešām vēlaties veidot jaunus pasūtījumu no iezīmētajiem ?"),
            QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    std::vector<int> jaunie;
    {
        ui::Busy busy;
        jaunie = SummariePasutijumi(PasutijumiDati->conn(), iezimetie);
    }
    ui::msg().show(ppTeksts("PasutPiegadat4", "Summārie pasūtījumi izveidoti !!!"));
    MakeO_PAVADZSQL(jaunie.empty() ? 0 : jaunie.back(), false);
}
