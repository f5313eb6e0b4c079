-- The settings by which one build of the game differs from another. The engine reads these
-- globals at start-up; no script does. Times in milliseconds.

-- Splash sequence
SPLASH_FADE_TIME = 1000
SPLASH_DISPLAY_TIME = 2000

-- Languages
language = "en"
-- Language code to the folder of that language's texts.
languageNameFromLCID = {
    es = "es.lproj",
    en = "en.lproj",
    nl = "nl.lproj",
    it = "it.lproj",
    fr = "fr.lproj",
    ru = "ru.lproj",
    de = "de.lproj",
    pt = "pt.lproj",
    sv = "sv.lproj",
    pl = "pl.lproj",
    id = "id.lproj",
    zh_hans = "zh-Hans.lproj",
    zh_hant = "zh-Hant.lproj",
    ja = "ja.lproj",
    ko = "ko.lproj",
    tl = "tl.lproj",
    th = "th.lproj",
    vi = "vi.lproj",
}
-- Steam's language names; Steam has no Tagalog.
steamLanguageMap = {
    spanish = "es",
    english = "en",
    dutch = "nl",
    italian = "it",
    french = "fr",
    russian = "ru",
    german = "de",
    portuguese = "pt",
    brazilian = "pt",
    swedish = "sv",
    polish = "pl",
    indonesian = "id",
    schinese = "zh_hans",
    tchinese = "zh_hant",
    japanese = "ja",
    koreana = "ko",
    thai = "th",
    vietnamese = "vi",
}
-- Windows locale identifiers of each language's first variant, as decimal text.
parlorboxLanguageMap = {
    ["1034"] = "es",
    ["1033"] = "en",
    ["1043"] = "nl",
    ["1040"] = "it",
    ["1036"] = "fr",
    ["1049"] = "ru",
    ["1031"] = "de",
    ["1046"] = "pt",
    ["1053"] = "sv",
    ["1045"] = "pl",
    ["1057"] = "id",
    ["1028"] = "zh_hans",
    ["1041"] = "ja",
    ["1042"] = "ko",
    ["1054"] = "th",
    ["1066"] = "vi",
}

-- Build and web settings
firstAvailableEpisodeInThisBuild = 1
onlinePartnerName = "wrenmoor"
doFacebook = false
doMoreGames = true
useSteam = false
doParlorbox = false
onlineGameName = "r27"
doEnterprise = false
doPlaytest = false
PlaytestEpisode = 1
-- Web addresses are placeholders on a reserved host: this build talks to no service.
moreGamesURL_PC = "https://games.example.invalid/"
redirectorURL = "https://redirector.example.invalid/redirector/redirect"
imagesURL = "https://images.example.invalid/"
pimbletonURL = "https://series.example.invalid/"
pimbletonNiceURL = "social.example.invalid/vellamore"
share_metagame = "https://share.example.invalid/metagame"
share_achievement = "https://share.example.invalid/"
share_endlevel = "https://share.example.invalid/endlevel"
share_endchallenge = "https://share.example.invalid/endchallenge"
postGameSurveyURL = "https://survey.example.invalid/vellamore"
-- Images live in branding/ as <name>.png and <name>_1024.png; videos as <name>.ogv.
splashScreenOrder = {
    { splashName = "branding2" },
    { splashName = "intro", video = true },
}
partnerLogos = {}
saveDataAppend = "<studio>/<game name>"
saveDataLocalOnly = true
baseURLToDownloadResources = ""
baseURLToStorageResources = ""
