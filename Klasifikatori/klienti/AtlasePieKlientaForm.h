#pragma once
#include "Klasifikatori/klienti/AtlasePieKlientaDati.h"
#include "platform/ui/Form.h"

class QListWidget;
namespace db {
class DataSet;
}

// A checklist over one column of the row a card edits: built anew on each showing, written
// only by "Aizvērt". Each item carries its key, so equal names cannot swap keys.
class TKlientaAtlasesSaraksts : public ui::Form {
public:
    TKlientaAtlasesSaraksts(QWidget* owner, const QString& formName, const QString& caption);
    QListWidget* lbSaraksts = nullptr;
    void btCloseClick();

protected:
    void showEvent(QShowEvent* e) override;
    virtual std::vector<AtlasesVienums> lasit() = 0;
    virtual void rakstit(const std::vector<AtlasesVienums>& vienumi) = 0;

private:
    std::vector<AtlasesVienums> m_vienumi;
};

// Agents allowed for the client: ATLAUTIEAGENTI of the client row being edited.
class TAgentuAtlasePieklienta : public TKlientaAtlasesSaraksts {
public:
    explicit TAgentuAtlasePieklienta(QWidget* owner);

protected:
    std::vector<AtlasesVienums> lasit() override;
    void rakstit(const std::vector<AtlasesVienums>& vienumi) override;
};

// Users: the caller puts the list into LietotajuSaraksts and takes it back.
class TLietotajuAtlasePieKlienta : public TKlientaAtlasesSaraksts {
public:
    explicit TLietotajuAtlasePieKlienta(QWidget* owner);
    QString LietotajuSaraksts;

protected:
    std::vector<AtlasesVienums> lasit() override;
    void rakstit(const std::vector<AtlasesVienums>& vienumi) override;
};

// Goods groups that may still be returned to the client: ATGR_PRGRUPAS.
class TPrecuGrupuAtlasePieKlienta : public TKlientaAtlasesSaraksts {
public:
    explicit TPrecuGrupuAtlasePieKlienta(QWidget* owner);

protected:
    std::vector<AtlasesVienums> lasit() override;
    void rakstit(const std::vector<AtlasesVienums>& vienumi) override;
};

// Goods groups of a structural unit: GRUPA1..GRUPA5 (by GrupasNr) of the unit card's row.
class TPrecuGrupuAtlasePieStrukturv : public TKlientaAtlasesSaraksts {
public:
    explicit TPrecuGrupuAtlasePieStrukturv(QWidget* owner);
    int GrupasNr = 1;
    db::DataSet* Strukturvieniba = nullptr;

protected:
    std::vector<AtlasesVienums> lasit() override;
    void rakstit(const std::vector<AtlasesVienums>& vienumi) override;

private:
    QString kolonna() const;
};
