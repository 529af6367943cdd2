#pragma once
#include "platform/db/MemTable.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class TJosluLaukums;

namespace korvela {

// What the new-layout wizard asks: the page, a list or a sheet of labels, and the fields to place.
struct Vednis {
    rep::PageSetup::Paper papirs = rep::PageSetup::Paper::A4;
    bool ainava = false;
    bool uzlimes = false; // a sheet of labels in place of a list
    int kolonnas = 1;
    double atstarpe = 0;       // mm between labels across
    double rindasAtstarpe = 0; // mm between rows of labels
    int pirmaUzlime = 0;       // places of the first sheet left empty
    double augstums = 20;      // mm of the detail band (one label)
    QStringList lauki;         // bound fields placed one under another
};

// The layout being designed: the engine's own report, changed by the editor's commands and written
// in the layout file's form, so that whatever the editor does not show is saved as it was.
class Modelis {
public:
    Modelis();
    void jauns(const Vednis& v);
    void atvert(const QString& fails); // core::Error naming the file
    void saglabat(const QString& fails);
    rep::Report& izkartojums() { return *m_r; }
    const QString& fails() const { return m_fails; }
    bool mainits() const { return m_mainits; }

    // A band of the kind (a group's header brings its footer; a child goes under `vecaks`); core::Error
    // with a Latvian message when the layout already has the one band of that kind.
    rep::Band* pievienotJoslu(rep::BandKind veids, rep::Band* vecaks = nullptr);
    void dzestJoslu(const QString& nosaukums);
    // An element of the kind with a name of its own; a bound field names its field.
    rep::Element* pievienotElementu(rep::Band& josla, rep::ElementKind veids, const QString& lauks = {});
    void dzestElementu(const QString& nosaukums);
    // The name (unique in the layout, else core::Error) and, for an expression, its text (parsed).
    void parsaukt(rep::Element& e, const QString& nosaukums);
    void izteiksme(rep::Element& e, const QString& teksts);
    void atzimetMainitu() { m_mainits = true; }

    // A copy of the layout over the data, its reserved labels and pictures filled as they print.
    struct Druka {
        std::unique_ptr<rep::DataSetRows> rindas;
        std::unique_ptr<rep::Report> izkartojums;
    };
    Druka drukai(db::DataSet& dati) const;

private:
    void parlasit(const QByteArray& xml); // after a deletion
    QString jaunsVards(const QString& sakums) const;
    std::unique_ptr<rep::Report> m_r;
    QString m_fails;
    bool m_mainits = false;
};

std::unique_ptr<rep::Report> JaunsIzkartojums(const Vednis& v);

} // namespace korvela

// The new-layout wizard.
class TJaunsIzkartojums : public ui::Form {
public:
    TJaunsIzkartojums(const QStringList& lauki, QWidget* parent = nullptr);
    korvela::Vednis vednis() const;

private:
    void atjaunot();
    QComboBox* m_papirs;
    QComboBox* m_orientacija;
    QComboBox* m_veids;
    QSpinBox* m_kolonnas;
    QDoubleSpinBox* m_atstarpe;
    QDoubleSpinBox* m_rindas;
    QSpinBox* m_pirma;
    QDoubleSpinBox* m_augstums;
    QListWidget* m_lauki;
};

// Page setup of the layout being designed.
class TLapasIestatijumi : public ui::Form {
public:
    TLapasIestatijumi(const rep::PageSetup& lapa, QWidget* parent = nullptr);
    rep::PageSetup lapa() const;

private:
    rep::PageSetup m_lapa;
    QComboBox* m_papirs;
    QComboBox* m_orientacija;
    QDoubleSpinBox* m_malas[4];
};

// The band editor: bands and their elements in a tree, the element's properties beside it, the data
// file's fields (sorted) to drop as bound fields, and the commands of a layout file.
class TKorvelaRedaktors : public ui::Form {
public:
    TKorvelaRedaktors(db::DataSet& dati, QWidget* parent = nullptr);
    korvela::Modelis& modelis() { return m_modelis; }
    void piedavatVedni() { m_vednis = true; } // the wizard first, as a new layout is opened

    void atvert(const QString& fails);

protected:
    void created() override;
    bool closing() override; // a layout not saved is offered for saving

private:
    void vedni();
    void atvertJautajot();
    void saglabat();
    void lapa();
    void pievienotJoslu();
    void dzestJoslu();
    void pievienotElementu();
    void pievienotLauku();
    QString novietot(rep::Band& josla, const QString& lauks); // a bound field of the data file; its name
    void dzestElementu();
    void pielietot();
    void prieksskatit();
    void aizpildit();                                 // the tree from the model
    void izvele();                                    // properties of the chosen element
    void komandas();                                  // enabled when they can act
    void izcelt(const QString& vards, bool elements); // that row of the tree made current
    rep::Band* izveletaJosla() const;
    rep::Element* izveletaisElements() const;

    db::DataSet& m_dati;
    korvela::Modelis m_modelis;
    bool m_vednis = false;
    QTreeWidget* m_koks;
    TJosluLaukums* m_laukums;
    QComboBox* m_rezgis;
    QListWidget* m_lauki;
    QComboBox* m_joslasVeids;
    QComboBox* m_elementaVeids;
    QLineEdit* m_nosaukums;
    QLineEdit* m_teksts;
    QComboBox* m_lauks;
    QLineEdit* m_maska;
    QDoubleSpinBox* m_pozicija[4];
    QDoubleSpinBox* m_joslasAugstums;
    QComboBox* m_fonts;
    QSpinBox* m_burti;
    QCheckBox* m_trekns;
    QCheckBox* m_slipi;
    QCheckBox* m_pasvitrots;
    QComboBox* m_lidzinajums;
    QCheckBox* m_aplauzt;
    QPushButton* m_saglabat;
    QPushButton* m_dzestJoslu;
    QPushButton* m_pievElementu;
    QPushButton* m_pievLauku;
    QPushButton* m_dzestElementu;
    QPushButton* m_pielietot;
    QPushButton* m_prieksskatit;
};
