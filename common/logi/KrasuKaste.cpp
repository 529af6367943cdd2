/*
 * Fills a combo box with a fixed palette and keeps each colour's number as the entry's item data.
 * That number, not the translated text or the position, ties the functions together: LiktKrasu
 * searches for it among the entries and KrasaNoKastes returns it from the current one.
 */
#include "common/logi/KrasuKaste.h"

#include "common/data/Valodas.h"
#include "platform/core/Color.h"
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <utility>

namespace {

// Red is the low byte: 0x0000FF is red, 0xFF0000 blue.
const std::pair<const char*, int> standartaKrasas[] = {{"Nav", 0},
                                                       {"Sarkanbrūna", 0x000080},
                                                       {"Zaļa", 0x008000},
                                                       {"Olīvu", 0x008080},
                                                       {"Tumši zila", 0x800000},
                                                       {"Violeta", 0x800080},
                                                       {"Zilganzaļa", 0x808000},
                                                       {"Pelēka", 0x808080},
                                                       {"Sudraba", 0xC0C0C0},
                                                       {"Sarkana", 0x0000FF},
                                                       {"Laima", 0x00FF00},
                                                       {"Dzeltena", 0x00FFFF},
                                                       {"Zila", 0xFF0000},
                                                       {"Fuksīna", 0xFF00FF},
                                                       {"Gaiši zila", 0xFFFF00},
                                                       {"Balta", 0xFFFFFF}};

} // namespace

QComboBox* KrasuKaste(QWidget* vecaks, const char* vards) {
    auto* k = new QComboBox(vecaks);
    k->setObjectName(QLatin1String(vards));
    for (const auto& [n, v] : standartaKrasas) {
        QPixmap paraugs(12, 12);
        paraugs.fill(core::colorFromBgr(v));
        // a colour's name is the program's word, not data: said in the user's language
        const QString lv = QString::fromUtf8(n);
        // The Latvian name is passed both as key and as text, so rewording an entry also changes
        // the key its translation is looked up by.
        k->addItem(QIcon(paraugs), TranslateLine(QStringLiteral("KrasuKaste"), lv, lv), v);
    }
    return k;
}

void LiktKrasu(QComboBox* kaste, int krasa) {
    int i = kaste->findData(krasa);
    if (i < 0) {
        // For example 0x123456 is added as "1193046" without a sample; a second call finds that
        // entry and adds no duplicate.
        kaste->addItem(QString::number(krasa), krasa);
        i = kaste->count() - 1;
    }
    kaste->setCurrentIndex(i);
}

int KrasaNoKastes(const QComboBox* kaste) {
    // With no entry selected the data is an invalid QVariant and toInt gives 0, the same as "Nav".
    return kaste->currentData().toInt();
}
