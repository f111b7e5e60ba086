#pragma once
// The chained drive box, directory list and file list of a file chooser. Choosing a drive shows its
// directories; choosing a directory makes it the process's current directory and lists its files
// that match the mask, without regard to letter case. On this system the drive box offers the
// file-system root and the user's home directory.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

class QComboBox;
class QListWidget;

namespace forms {

class DirectoryListBox;
class FileListBox;

class DriveComboBox : public Control {
public:
    DriveComboBox(Container& parent, std::string name);
    // The directory list that follows the drive chosen.
    void set_dir_list(DirectoryListBox* list) { dir_list_ = list; }
    std::filesystem::path drive() const;
    // Shows the drive that holds `dir`, without moving the directory list.
    void show_drive_of(const std::filesystem::path& dir);
    bool select_item(const std::string& text) override;

    std::function<void()> OnChange;

    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    void choose(int index);
    QComboBox* box_;
    DirectoryListBox* dir_list_ = nullptr;
    bool quiet_ = false;
};

class DirectoryListBox : public Control {
public:
    // Starts at the process's current directory.
    DirectoryListBox(Container& parent, std::string name);
    void set_file_list(FileListBox* list) { file_list_ = list; }
    void set_drive_box(DriveComboBox* box) { drive_box_ = box; }
    // Makes `dir` (relative to the current directory) the current directory, lists it and passes it
    // on to the file list. Raises kuvo::InOutError when the directory cannot be entered.
    void set_directory(const std::filesystem::path& dir);
    const std::filesystem::path& directory() const { return directory_; }
    // A double click or Enter on an item, or the scripted driver's choice, opens that directory.
    bool select_item(const std::string& text) override;
    bool dbl_click() override;

    std::function<void()> OnChange;

    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    void fill();
    void open_current();
    QListWidget* list_;
    std::filesystem::path directory_;
    std::vector<std::filesystem::path> paths_; // per item
    FileListBox* file_list_ = nullptr;
    DriveComboBox* drive_box_ = nullptr;
};

class FileListBox : public Control {
public:
    FileListBox(Container& parent, std::string name);
    // The pattern of the names listed ("*.kuv"); * and ? match without regard to letter case.
    void set_mask(std::string mask);
    // Lists the files of `dir` (normally set by the directory list).
    void set_directory(const std::filesystem::path& dir);
    // Reads the directory again; the selected name stays selected while it is listed.
    void update();

    // The selected item, -1 when none.
    int item_index() const;
    // Selects an item from code (no click handler runs); -1 selects none.
    void set_item_index(int index);
    int count() const;
    std::string item(int index) const;

    std::function<void()> OnClick;     // the selection changed, by a click or an arrow key
    std::function<void()> OnDblClick;  // a double click, after the click that selects
    std::function<void(int& key)> OnKeyDown;

    // The scripted driver: select an item by its text as a click does; double-click the selection.
    bool select_item(const std::string& text) override;
    bool dbl_click() override;
    std::vector<std::pair<std::string, std::string>> dump() const override;

    // Whether a file name matches a mask, ASCII letters compared without regard to case.
    static bool matches(const std::string& name, const std::string& mask);

private:
    friend class FileListWidget;
    QListWidget* list_;
    std::string mask_ = "*";
    std::filesystem::path directory_;
    bool quiet_ = false;
    int last_selected_ = -1;
};

} // namespace forms
