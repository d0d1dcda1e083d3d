/*
 * Declares a light handle to one picture asset by its resource name, and a catalogue holding one
 * constant handle per asset. A handle keeps only a pointer to its name, so it is constexpr and
 * cheap to copy; each use turns the name into a QString and hands it to AssetImage, which finds
 * and draws the drawing. The catalogue's values() returns all the constants as one list for code
 * that walks them.
 */
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

// Declared only, as this header names these types just in declarations; the source includes them.
class QLabel;
// QPixmap is returned by value, which a declaration allows with the type still incomplete.
class QPixmap;
class QWidget;

// One of the application's pictures, by the name the screens know it by.
class AssetGenImage {
public:
    // The pointer is kept as given, not copied, so the text must outlive the handle; every
    // constant below uses a string literal, which lives for the whole program.
    explicit constexpr AssetGenImage(const char* path) : path_(path) {}

    // Each call builds a new QString; Latin-1 reads each byte as one character, which suits these
    // plain ASCII paths.
    [[nodiscard]] QString path() const { return QString::fromLatin1(path_); }
    // The name as stored, with no conversion.
    [[nodiscard]] const char* pathData() const { return path_; }

    // A label showing the picture. Without a width or height the picture keeps its own size (or its
    // own proportions when one is given); `color` tints it; `mode` says how it fills the box;
    // `alignment` places it in the box (centre by default).
    [[nodiscard]] QLabel* image(std::optional<double> width = std::nullopt,
                                std::optional<double> height = std::nullopt,
                                std::optional<QColor> color = std::nullopt,
                                std::optional<Qt::AspectRatioMode> mode = std::nullopt,
                                Qt::Alignment alignment = Qt::AlignCenter, QWidget* parent = nullptr) const;

    // The picture `width` wide in its own proportions, tinted with `color` when given; for icons on
    // buttons.
    [[nodiscard]] QPixmap pixmap(double width, std::optional<QColor> color = std::nullopt,
                                 double devicePixelRatio = 1.0) const;

private:
    // Not owned; set once by the constructor and never changed.
    const char* path_;
};

// Every picture of the application, one constant each.
struct AssetImages {
    // Static constexpr members are implicitly inline, so each constant has one definition shared
    // by every file that includes this header. Each name is the file name's leading digits
    // followed by its words in camel case.
    static constexpr AssetGenImage a002001NavigationSoundNoSelected{
        "images/002_001_navigation_sound_no_selected.png"};
    // Each path names a PNG, yet AssetImage::resourcePath drops the extension and looks for the
    // SVG of the same base name among the resources, so a PNG with this name is never read.
    static constexpr AssetGenImage a007004SoundmodeValid{"images/007_004_soundmode_valid.png"};
    static constexpr AssetGenImage a008004SoundmodeInvalid{"images/008_004_soundmode_invalid.png"};
    static constexpr AssetGenImage a009005SoundmodeLabel{"images/009_005_soundmode_label.png"};
    static constexpr AssetGenImage a013007EqualizerBackgroundArea{
        "images/013_007_equalizer_background_area.png"};
    // These four share one numeric prefix and differ only in their last word; a caller chooses
    // among them, as nothing here maps a level to a picture.
    static constexpr AssetGenImage a014008VolumeIcon1{"images/014_008_volume_icon_1.png"};
    static constexpr AssetGenImage a014008VolumeIcon2{"images/014_008_volume_icon_2.png"};
    static constexpr AssetGenImage a014008VolumeIcon3{"images/014_008_volume_icon_3.png"};
    static constexpr AssetGenImage a014008VolumeIconNon{"images/014_008_volume_icon_non.png"};
    static constexpr AssetGenImage a015010BalanceFrontSurroundIcon{
        "images/015_010_balance_front_surround_icon.png"};
    static constexpr AssetGenImage a016010BalanceFrontIcon{"images/016_010_balance_front_icon.png"};
    static constexpr AssetGenImage a017011BalanceSurroundIcon{"images/017_011_balance_surround_icon.png"};
    // Four separate drawings, one for each level named; nothing here picks one from a battery
    // value.
    static constexpr AssetGenImage a018012BatteryPowered100percent{
        "images/018_012_battery_powered_100percent.png"};
    static constexpr AssetGenImage a019012BatteryPowered70percent{
        "images/019_012_battery_powered_70percent.png"};
    static constexpr AssetGenImage a020012BatteryPowered20percent{
        "images/020_012_battery_powered_20percent.png"};
    static constexpr AssetGenImage a021012BatteryPowered5percent{
        "images/021_012_battery_powered_5percent.png"};
    static constexpr AssetGenImage a023013Microphone{"images/023_013_microphone.png"};
    static constexpr AssetGenImage a024013MicrophoneRecordingRunning{
        "images/024_013_microphone_recording_running.png"};
    static constexpr AssetGenImage a025014PlaybackRecordingData{"images/025_014_playback_recording_data.png"};
    static constexpr AssetGenImage a026015EqualizerBackgroundAreaFront{
        "images/026_015_equalizer_background_area_front.png"};
    static constexpr AssetGenImage a028100NeckspeakerAndUsbCable{
        "images/028_100_neckspeaker_and_usb_cable.png"};
    // This one and a035102NotDetected form a pair that a caller swaps between.
    static constexpr AssetGenImage a030102Detected{"images/030_102_detected.png"};
    static constexpr AssetGenImage a031103TransmitterAndUsbCable{
        "images/031_103_transmitter_and_usb_cable.png"};
    static constexpr AssetGenImage a032104TransmitterAndUsbCableQ50{
        "images/032_104_transmitter_and_usb_cable_q50.png"};
    static constexpr AssetGenImage a034017OrderValid{"images/034_017_order_valid.png"};
    static constexpr AssetGenImage a035102NotDetected{"images/035_102_not_detected.png"};
    static constexpr AssetGenImage a036TitleIcon{"images/036_title_icon.png"};
    static constexpr AssetGenImage a037SettingsQ20TxRx{"images/037_settings_q20_tx_rx.png"};
    static constexpr AssetGenImage a038SettingsQ50TxRx{"images/038_settings_q50_tx_rx.png"};
    static constexpr AssetGenImage a060001Q50Acadapter{"images/060_001_q50_acadapter.png"};
    static constexpr AssetGenImage a061001Q50Usb{"images/061_001_q50_usb.png"};
    static constexpr AssetGenImage a067001WindowsSettingQ50ja{"images/067_001_windows_setting_q50ja.png"};
    static constexpr AssetGenImage a068001WindowsSettingQ50en{"images/068_001_windows_setting_q50en.png"};
    static constexpr AssetGenImage a069001WindowsSettingQ20sja{"images/069_001_windows_setting_q20sja.png"};
    static constexpr AssetGenImage a070001WindowsSettingQ20sen{"images/070_001_windows_setting_q20sen.png"};
    // This one and a083001RadioButtonUnselect form a pair, one drawing for each state.
    static constexpr AssetGenImage a082001RadioButtonSelect{"images/082_001_radio_button_select.png"};
    static constexpr AssetGenImage a083001RadioButtonUnselect{"images/083_001_radio_button_unselect.png"};
    static constexpr AssetGenImage a100001HdmiConnect{"images/100_001_hdmi_connect.png"};
    static constexpr AssetGenImage a605BluetoothPairingComplete{"images/605_bluetooth_pairing_complete.png"};
    static constexpr AssetGenImage a610EqExpand{"images/610_eq_expand.png"};
    static constexpr AssetGenImage a611EqReturn{"images/611_eq_return.png"};
    static constexpr AssetGenImage a612Q50AcAdapter{"images/612_q50_ac_adapter.png"};
    static constexpr AssetGenImage a613NeckspeakerPowerKey3s{"images/613_neckspeaker_power_key_3s.png"};
    static constexpr AssetGenImage a615Q50TransmitterLedBlue{"images/615_q50_transmitter_led_blue.png"};
    static constexpr AssetGenImage a616Q50TransmitterKey3s{"images/616_q50_transmitter_key_3s.png"};
    static constexpr AssetGenImage a701NeckspeakerLedBlue{"images/701_neckspeaker_led_blue.png"};
    static constexpr AssetGenImage a703NeckspeakerMuteKey{"images/703_neckspeaker_mute_key.png"};
    static constexpr AssetGenImage a704NeckspeakerTop{"images/704_neckspeaker_top.png"};
    static constexpr AssetGenImage a705NeckspeakerTransmitterPress3sec{
        "images/705_neckspeaker_transmitter_press_3sec.png"};
    static constexpr AssetGenImage a706NeckspeakerTransmitterLedOn{
        "images/706_neckspeaker_transmitter_led_on.png"};
    static constexpr AssetGenImage a707NeckspeakerTransmitterLedOff{
        "images/707_neckspeaker_transmitter_led_off.png"};
    static constexpr AssetGenImage a708NeckspeakerLedBlue{"images/708_neckspeaker_led_blue.png"};
    // Four drawings that differ only by the colour word in their names.
    static constexpr AssetGenImage a802001WallpaperBlue{"images/802_001_wallpaper_blue.png"};
    static constexpr AssetGenImage a802002WallpapaerGreen{"images/802_002_wallpapaer_green.png"};
    static constexpr AssetGenImage a802003WallpaperRed{"images/802_003_wallpaper_red.png"};
    static constexpr AssetGenImage a802004WallpaperTeal{"images/802_004_wallpaper_teal.png"};
    static constexpr AssetGenImage a803Neckspeaker{"images/803_neckspeaker.png"};
    static constexpr AssetGenImage a804001Plimb{"images/804_001_plimb.png"};
    static constexpr AssetGenImage a901001CnWallpaper{"images/901_001_cn_wallpaper.png"};
    // Four numbered drawings with one base name each.
    static constexpr AssetGenImage a902001CnButton001{"images/902_001_cn_button001.png"};
    static constexpr AssetGenImage a902002CnButton002{"images/902_002_cn_button002.png"};
    static constexpr AssetGenImage a902003CnButton003{"images/902_003_cn_button003.png"};
    // resourcePath strips each trailing ".png" in turn, so this name resolves to the same drawing
    // as "images/902_004_cn_button004.png" would.
    static constexpr AssetGenImage a902004CnButton004{"images/902_004_cn_button004.png.png"};
    static constexpr AssetGenImage a903001CnNeckspeaker{"images/903_001_cn_neckspeaker.png"};
    static constexpr AssetGenImage a903002CnNeckspeaker{"images/903_002_cn_neckspeaker.png"};

    // All of them, in the order above.
    [[nodiscard]] static const std::vector<AssetGenImage>& values();
};
