/*
 * Implements three linked file-picking controls over std::filesystem: a drive box holding the root
 * and the HOME directory, a directory list showing the path from the root down to the process's
 * working directory plus its subdirectories, and a file list of regular files matching a glob
 * mask. A drive pick calls set_directory on the linked directory list, which changes the working
 * directory, refills itself, moves the drive box to the entry holding it and passes the directory
 * on to the linked file list. The file list keeps quiet_ and last_selected_ so that OnClick runs
 * only for a real change of selection, never for its own refills.
 */
#include "platform/forms/file_lists.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/base/errors.h"
#include "platform/forms/application.h"
#include "platform/forms/keys.h"

namespace fs = std::filesystem;

namespace forms {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// ASCII-only lowercasing for case-insensitive sorting and mask matching; bytes outside A-Z, UTF-8
// bytes included, pass through unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string lower(std::string s)
{
    for (char& c : s)
        c = lower(c);
    return s;
}

fs::path home_directory()
{
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the root, which the drive box then does not add twice.
    return home && *home ? fs::path(home).lexically_normal() : fs::path("/");
}

// Compares whole path elements, not string prefixes: /usr/local/lib is under /usr/local, while
// /usr/localx is not.
bool is_under(const fs::path& dir, const fs::path& top)
{
    auto d = dir.begin();
    for (auto t = top.begin(); t != top.end(); ++t, ++d) {
        if (t->empty())
            continue; // a trailing separator
        // Running out of dir's elements before top ends means dir lies above top.
        if (d == dir.end() || *d != *t)
            return false;
    }
    return true;
}

fs::path current_directory()
{
    std::error_code ec;
    fs::path dir = fs::current_path(ec);
    // A failure becomes kuvo::InOutError carrying the system error code.
    if (ec)
        throw kuvo::InOutError(ec.value());
    return dir;
}

} // namespace

// ---- drive box ----

DriveComboBox::DriveComboBox(Container& parent, std::string name)
    : Control(parent, std::move(name), new QComboBox), box_(static_cast<QComboBox*>(widget()))
{
    // Index 0 is always the root; show_drive_of falls back to it when no other entry holds the
    // directory.
    box_->addItem("/");
    const fs::path home = home_directory();
    if (home != "/")
        box_->addItem(qs(home.string()));
    // activated fires on a user pick; select_item calls choose directly, so scripted picks take
    // the same path.
    QObject::connect(box_, &QComboBox::activated, box_, [this](int index) { choose(index); });
}

fs::path DriveComboBox::drive() const { return fs::path(box_->currentText().toStdString()); }

void DriveComboBox::show_drive_of(const fs::path& dir)
{
    // Entries are scanned from 1 and the last one holding dir wins; with items / and /usr/local,
    // directory /usr/local/lib selects 1 and /etc stays at 0.
    int index = 0;
    for (int i = 1; i < box_->count(); ++i)
        if (is_under(dir, fs::path(box_->itemText(i).toStdString())))
            index = i;
    box_->setCurrentIndex(index);
}

void DriveComboBox::choose(int index)
{
    // The index is set first so that drive() reads the entry picked when the directory list is
    // moved there.
    Application::guarded([&] {
        box_->setCurrentIndex(index);
        if (dir_list_)
            dir_list_->set_directory(drive());
        if (OnChange)
            OnChange();
    });
}

bool DriveComboBox::select_item(const std::string& text)
{
    // Only an exact item text selects; an unknown text gives false and changes nothing.
    const int index = box_->findText(qs(text));
    if (index < 0)
        return false;
    choose(index);
    return true;
}

std::vector<std::pair<std::string, std::string>> DriveComboBox::dump() const
{
    return {{"", box_->currentText().toStdString()}};
}

// ---- directory list ----

DirectoryListBox::DirectoryListBox(Container& parent, std::string name)
    : Control(parent, std::move(name), new QListWidget), list_(static_cast<QListWidget*>(widget()))
{
    directory_ = current_directory();
    fill();
    QObject::connect(list_, &QListWidget::itemActivated, list_, [this] {
        Application::guarded([this] { open_current(); });
    });
}

void DirectoryListBox::set_directory(const fs::path& dir)
{
    std::error_code ec;
    // This changes the process's working directory; on failure it throws before the list or the
    // linked controls change.
    fs::current_path(dir, ec);
    if (ec)
        throw kuvo::InOutError(ec.value());
    // The directory is read back rather than kept from dir, so a relative dir is stored absolute.
    directory_ = current_directory();
    fill();
    if (drive_box_)
        drive_box_->show_drive_of(directory_);
    if (file_list_)
        file_list_->set_directory(directory_);
    if (OnChange)
        OnChange();
}

void DirectoryListBox::fill()
{
    list_->clear();
    paths_.clear();
    // The path from the root down to the current directory, then its subdirectories, indented.
    fs::path walked;
    int depth = 0;
    // Each path element becomes a row indented two spaces per level, and paths_ keeps the matching
    // full path so a row maps back to a directory; /usr/lib gives rows /, usr and lib at indents
    // 0, 2 and 4, its subdirectories at 6.
    for (const fs::path& part : directory_) {
        if (part.empty())
            continue;
        walked /= part;
        list_->addItem(QString(depth * 2, ' ') + qs(part.string()));
        paths_.push_back(walked);
        ++depth;
    }
    // The working directory is the last path row, and the row selected after filling.
    const int current_row = int(paths_.size()) - 1;
    std::vector<std::string> subdirs;
    std::error_code ec;
    // A directory that cannot be read, or an error while stepping, ends the scan quietly, leaving
    // only the path rows.
    for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        const std::string name = it->path().filename().string();
        // Names starting with a dot are skipped; an entry whose type cannot be read counts as no
        // directory.
        if (!name.empty() && name[0] != '.' && it->is_directory(type_ec))
            subdirs.push_back(name);
    }
    std::sort(subdirs.begin(), subdirs.end(), [](const std::string& a, const std::string& b) {
        return lower(a) < lower(b);
    });
    for (const std::string& name : subdirs) {
        list_->addItem(QString(depth * 2, ' ') + qs(name));
        paths_.push_back(directory_ / name);
    }
    list_->setCurrentRow(current_row);
}

void DirectoryListBox::open_current()
{
    // A row of -1 or past the end does nothing.
    const int row = list_->currentRow();
    if (row >= 0 && row < int(paths_.size()))
        set_directory(paths_[std::size_t(row)]);
}

bool DirectoryListBox::select_item(const std::string& text)
{
    for (std::size_t i = 0; i < paths_.size(); ++i)
        if (list_->item(int(i))->text().trimmed().toStdString() == text || paths_[i].string() == text) {
            list_->setCurrentRow(int(i));
            open_current();
            return true;
        }
    return false;
}

bool DirectoryListBox::dbl_click()
{
    open_current();
    return true;
}

std::vector<std::pair<std::string, std::string>> DirectoryListBox::dump() const
{
    return {{"", directory_.string()}};
}

// ---- file list ----

class FileListWidget : public QListWidget {
public:
    explicit FileListWidget(FileListBox& owner) : owner_(owner)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        connect(this, &QListWidget::itemSelectionChanged, this, [this] { selection_changed(); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        int code = key_code(*event);
        if (code && owner_.OnKeyDown)
            Application::guarded([&] { owner_.OnKeyDown(code); });
        QListWidget::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The base handler runs first so the selection under the pointer is updated before
        // OnDblClick looks at it.
        QListWidget::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && owner_.OnDblClick)
            Application::guarded(owner_.OnDblClick);
    }

private:
    void selection_changed()
    {
        // OnClick runs only when the selection moves to a row and quiet_ is not set;
        // last_selected_ is updated even while quiet, so the next comparison starts from the right
        // row.
        const int now = owner_.item_index();
        const bool changed = now != owner_.last_selected_;
        owner_.last_selected_ = now;
        if (changed && now >= 0 && !owner_.quiet_ && owner_.OnClick)
            Application::guarded(owner_.OnClick);
    }

    FileListBox& owner_;
};

FileListBox::FileListBox(Container& parent, std::string name)
    : Control(parent, std::move(name), new FileListWidget(*this)), list_(static_cast<QListWidget*>(widget()))
{
}

// Case-insensitive glob: ? takes one character, * any run. On a mismatch it returns to the last *
// and lets it take one more character: ab.txt against *.txt fails the dot on a and b, then matches
// .txt after two retries.
bool FileListBox::matches(const std::string& name, const std::string& mask)
{
    // Glob matching with backtracking over the last '*'.
    std::size_t n = 0, m = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            resume = n;
        } else if (star != std::string::npos) {
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so an empty name matches *; an empty mask matches only
    // an empty name.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

void FileListBox::set_mask(std::string mask)
{
    mask_ = std::move(mask);
    update();
}

void FileListBox::set_directory(const fs::path& dir)
{
    directory_ = dir;
    set_item_index(-1);
    update();
}

void FileListBox::update()
{
    // The selected name is kept as text so it stays selected when the refill still lists it.
    const std::string selected = item_index() >= 0 ? item(item_index()) : std::string();
    std::vector<std::string> names;
    std::error_code ec;
    // An empty directory stands for the working directory.
    const fs::path dir = directory_.empty() ? fs::path(".") : directory_;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(type_ec) && matches(name, mask_))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        // Case-insensitive order, ties broken by exact bytes so Readme and README keep a fixed
        // order.
        return la != lb ? la < lb : a < b;
    });
    // quiet_ keeps the selection changes caused by clearing and refilling from raising OnClick.
    quiet_ = true;
    list_->clear();
    int keep = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list_->addItem(qs(names[i]));
        if (names[i] == selected)
            keep = int(i);
    }
    quiet_ = false;
    // With the old name gone, keep is -1 and the selection is cleared.
    set_item_index(keep);
}

int FileListBox::item_index() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // The row of the first selected item, or -1; single selection allows at most one.
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void FileListBox::set_item_index(int index)
{
    quiet_ = true;
    if (index >= 0 && index < list_->count())
        list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    else
        list_->clearSelection();
    // last_selected_ is synced so the next user pick is compared against this selection.
    last_selected_ = item_index();
    quiet_ = false;
}

int FileListBox::count() const { return list_->count(); }

std::string FileListBox::item(int index) const
{
    QListWidgetItem* it = list_->item(index);
    return it ? it->text().toStdString() : std::string();
}

bool FileListBox::select_item(const std::string& text)
{
    for (int i = 0; i < list_->count(); ++i)
        if (item(i) == text) {
            // When take_focus_for_click gives false the item is not selected, yet true comes back
            // since the text was found.
            if (!take_focus_for_click())
                return true;
            // Selected without quiet_, so OnClick fires as it would for a user click.
            list_->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    return false;
}

bool FileListBox::dbl_click()
{
    // Its result is not used here: OnDblClick runs either way.
    take_focus_for_click();
    if (OnDblClick)
        Application::guarded(OnDblClick);
    return true;
}

std::vector<std::pair<std::string, std::string>> FileListBox::dump() const
{
    return {{"", item_index() >= 0 ? item(item_index()) : std::string()}};
}

} // namespace forms
