#include "Klasifikatori/preces/BistamaKravaForm.h"

#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const KartesKolonna bistamaKrava[] = {{"BIST_UN", "UN numurs", KartesLauks::Teksts},
                                      {"BIST_KLASE", "Klases numurs", KartesLauks::Teksts},
                                      {"BIST_PAK_GR", "Pakošanas grupējums", KartesLauks::Teksts},
                                      {"BIST_VEIDS", "Bīstamās kravas veids", KartesLauks::Teksts}};

} // namespace

TBistamaKrava::TBistamaKrava(QWidget* owner, TMainFormDati& dati)
    : TRindasLaukuDialogs(owner, dati, QStringLiteral("BistamaKrava"),
                          QStringLiteral("Bīstamās kravas dati")) {
    m_saturs->addWidget(lauki(QString(), bistamaKrava));
    // the goods table keeps 30 characters: its row has no room for more
    for (QWidget* w : Lauki)
        static_cast<QLineEdit*>(w)->setMaxLength(30);
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}
