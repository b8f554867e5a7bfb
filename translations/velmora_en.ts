<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ControlPanelCommands</name>
    <message>
        <source>Velmora.txt</source>
        <translation>Velmora-en.txt</translation>
    </message>
</context>
<context>
    <name>ElementAgeText</name>
    <message>
        <source>1 日以内</source>
        <translation>within 1 day</translation>
    </message>
    <message>
        <source>後</source>
        <translation>ahead</translation>
    </message>
    <message>
        <source>前</source>
        <translation>old</translation>
    </message>
    <message>
        <source>次の衛星の軌道要素は古くなっています。

</source>
        <translation>The orbital elements of these satellites are old.

</translation>
    </message>
    <message>
        <source>%1: %2の軌道要素
</source>
        <translation>%1: elements %2
</translation>
    </message>
    <message>
        <source>
軌道要素は観測した日時(元期)から離れるほど実際の衛星とずれるため、表示する位置や通過の時刻は大きく外れていることがあります。低い軌道の衛星は数日で数十 km ずれます。

新しい軌道要素は、インターネットにつながっているときに起動すると出るダウンロードの画面で yes を押すか、elemsync を実行すると取り込めます。</source>
        <translation>
The further from the time they were observed (the epoch), the more the elements drift from the real satellite, so the positions and pass times shown may be far off. A satellite in a low orbit drifts tens of km within a few days.

To get new elements, press yes in the download window that appears when the program starts while online, or run elemsync.</translation>
    </message>
    <message>
        <source>軌道要素: 最古 %1</source>
        <translation>Oldest elements: %1</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:%1&quot;&gt;%2 (古い)&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:%1&quot;&gt;%2 (stale)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>元期 %1 (JST)
%2 日%3</source>
        <translation>Epoch %1 (JST)
%2 days %3</translation>
    </message>
    <message>
        <source> (古い軌道要素)</source>
        <translation> (stale elements)</translation>
    </message>
    <message numerus="yes">
        <source>%n 日後</source>
        <translation>
            <numerusform>%n day ahead</numerusform>
            <numerusform>%n days ahead</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 日前</source>
        <translation>
            <numerusform>%n day old</numerusform>
            <numerusform>%n days old</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmOrbitE</name>
    <message>
        <source>現在日時</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>衛星%1</source>
        <translation>Satellite %1</translation>
    </message>
</context>
<context>
    <name>FrmParameter</name>
    <message>
        <source>対象衛星(最大5個)</source>
        <translation>Satellites (up to 5)</translation>
    </message>
    <message>
        <source>プリセット国産衛星の概要</source>
        <translation>About the preset Japanese satellites</translation>
    </message>
    <message>
        <source>検索衛星の文字列(20文字以内)</source>
        <translation>Satellite to search (max. 20 chars)</translation>
    </message>
    <message>
        <source>実行モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>表示間隔</source>
        <translation>Update interval</translation>
    </message>
    <message>
        <source>衛星の周回状況を更新表示する間隔</source>
        <translation>How often the satellites&apos; positions are redrawn</translation>
    </message>
    <message>
        <source>5秒</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>衛星の視認・電波受信範囲</source>
        <translation>Visibility and radio range</translation>
    </message>
    <message>
        <source>太陽光の陰影(3D)</source>
        <translation>Sunlight shading (3D)</translation>
    </message>
    <message>
        <source>Landmarkからの眺め</source>
        <translation>View from the Landmark</translation>
    </message>
    <message>
        <source>衛星からの眺め</source>
        <translation>View from a satellite</translation>
    </message>
    <message>
        <source>赤道面傾斜角</source>
        <translation>Equator tilt</translation>
    </message>
    <message>
        <source>経度</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>緯度</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>-180～180度</source>
        <translation>-180 to 180 degrees</translation>
    </message>
    <message>
        <source>-90～90度</source>
        <translation>-90 to 90 degrees</translation>
    </message>
    <message>
        <source>今夜見える衛星…</source>
        <translation>Visible tonight…</translation>
    </message>
    <message>
        <source>設定を初期状態に戻す</source>
        <translation>Reset settings</translation>
    </message>
</context>
<context>
    <name>FrmSatView</name>
    <message>
        <source>衛星からの眺め</source>
        <translation>View from a satellite</translation>
    </message>
    <message>
        <source>衛星からの眺め、地表上の赤円は打上げ地点、緑円は赤道と子午線の交点、白円は衛星電波の有効範囲</source>
        <translation>View from a satellite: on the ground the red circle is the launch site, the green circle the crossing of the equator and the prime meridian, the white circle the satellite&apos;s radio range</translation>
    </message>
    <message>
        <source>視点衛星</source>
        <translation>Viewpoint</translation>
    </message>
    <message>
        <source>視点となる衛星を選択</source>
        <translation>Choose the satellite to look from</translation>
    </message>
</context>
<context>
    <name>FrmStation</name>
    <message>
        <source>アンテナ・無線機</source>
        <translation>Antenna and radio</translation>
    </message>
    <message>
        <source>衛星</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>ローテーター</source>
        <translation>Rotator</translation>
    </message>
    <message>
        <source>無線機</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>rotctld の ホスト:ポート</source>
        <translation>rotctld host:port</translation>
    </message>
    <message>
        <source>rigctld の ホスト:ポート</source>
        <translation>rigctld host:port</translation>
    </message>
    <message>
        <source>ダウンリンク</source>
        <translation>Downlink</translation>
    </message>
    <message>
        <source>アップリンク</source>
        <translation>Uplink</translation>
    </message>
    <message>
        <source>MHz (空欄: 送信しない)</source>
        <translation>MHz (empty: no transmit)</translation>
    </message>
    <message>
        <source>最低仰角</source>
        <translation>Min. elevation</translation>
    </message>
    <message>
        <source>許容誤差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>方位の範囲</source>
        <translation>Azimuth range</translation>
    </message>
    <message>
        <source>通過後</source>
        <translation>After a pass</translation>
    </message>
    <message>
        <source>その場に留める</source>
        <translation>Stay where it is</translation>
    </message>
    <message>
        <source>駐機位置 (K)</source>
        <translation>Park position (K)</translation>
    </message>
    <message>
        <source>方位・仰角へ</source>
        <translation>Go to azimuth/elevation</translation>
    </message>
    <message>
        <source>方位 </source>
        <translation>Az </translation>
    </message>
    <message>
        <source>仰角 </source>
        <translation>El </translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>0～360°</source>
        <translation>0 to 360°</translation>
    </message>
    <message>
        <source>−180～180°</source>
        <translation>−180 to 180°</translation>
    </message>
</context>
<context>
    <name>FrmTLE</name>
    <message>
        <source>プリセット衛星</source>
        <translation>Preset satellites</translation>
    </message>
    <message>
        <source>すべての登録衛星</source>
        <translation>All registered satellites</translation>
    </message>
    <message>
        <source>TARNIXで作成した衛星</source>
        <translation>Satellites made with TARNIX</translation>
    </message>
</context>
<context>
    <name>FrmTonight</name>
    <message>
        <source>太陽が地平線下6°以下の空で、日に照らされた衛星が最低仰角より上にある通過</source>
        <translation>Passes where a sunlit satellite is above the minimum elevation while the Sun is 6° or more below the horizon</translation>
    </message>
    <message>
        <source>今夜見える衛星</source>
        <translation>Visible tonight</translation>
    </message>
    <message>
        <source>最低仰角</source>
        <translation>Min. el.</translation>
    </message>
    <message>
        <source>明るさ ≤</source>
        <translation>Mag. ≤</translation>
    </message>
    <message>
        <source>この等級より明るく見える通過だけを表示します</source>
        <translation>Show only passes brighter than this magnitude</translation>
    </message>
    <message>
        <source>等</source>
        <translation>m</translation>
    </message>
    <message>
        <source>明るさ不明の衛星も表示</source>
        <translation>Show unknown brightness</translation>
    </message>
    <message>
        <source>標準等級が分からない衛星のうち、最も明るい場合に明るさの上限に届く通過も ? として表示します</source>
        <translation>For satellites without a standard magnitude, also show as ? the passes that would reach the limit at their brightest</translation>
    </message>
    <message>
        <source>チェック</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>%1 時間</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>%1 個の衛星を検索しています…</source>
        <translation>Searching %1 satellites…</translation>
    </message>
    <message>
        <source>軌道を計算できない %1 個</source>
        <translation>%1 whose orbit cannot be computed</translation>
    </message>
    <message>
        <source> %1 個</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>計算できる衛星がありません (</source>
        <translation>No satellite can be computed (</translation>
    </message>
    <message>
        <source>見える通過はありません</source>
        <translation>No visible passes</translation>
    </message>
    <message>
        <source>見える通過 %1 件</source>
        <translation>%1 visible passes</translation>
    </message>
    <message>
        <source>、うち %1 件は軌道要素が古い</source>
        <translation>, %1 of them with old elements</translation>
    </message>
    <message>
        <source>%1 等より暗い %2 件</source>
        <translation>%2 fainter than mag %1</translation>
    </message>
    <message>
        <source>明るさ不明の %1 件</source>
        <translation>%1 of unknown brightness</translation>
    </message>
    <message>
        <source> (%1を除く)</source>
        <translation> (not counting %1)</translation>
    </message>
    <message>
        <source>標準等級の表 stdmag.txt がないため、明るさはすべて不明です</source>
        <translation>The standard magnitude table stdmag.txt is missing, so every brightness is unknown</translation>
    </message>
    <message>
        <source>検索を中止しました (%1 / %2 個)</source>
        <translation>Search stopped (%1 / %2)</translation>
    </message>
    <message>
        <source>選んだ衛星を対象衛星の一覧でチェックします</source>
        <translation>Check the chosen satellite in the satellite list</translation>
    </message>
    <message>
        <source>追跡中は対象衛星を変えられません</source>
        <translation>The satellites cannot be changed while tracking</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;nbsp;</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>FrmTrace</name>
    <message>
        <source>精密計算 (SGP4)</source>
        <translation>Accurate (SGP4)</translation>
    </message>
    <message>
        <source>簡易モデル (計算例)</source>
        <translation>Simple model (worked example)</translation>
    </message>
    <message>
        <source>簡易モデル</source>
        <translation>Simple model</translation>
    </message>
    <message>
        <source>simulationモードのタイマー値</source>
        <translation>Timer value of the simulation mode</translation>
    </message>
    <message>
        <source>現在日時</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>SXGA対応の画面配置</source>
        <translation>Window layout for SXGA screens</translation>
    </message>
</context>
<context>
    <name>FrmView</name>
    <message>
        <source>Landmarkからの眺め</source>
        <translation>View from the Landmark</translation>
    </message>
    <message>
        <source>衛星%1</source>
        <translation>Sat. %1</translation>
    </message>
    <message>
        <source>今後の通過…</source>
        <translation>Coming passes…</translation>
    </message>
</context>
<context>
    <name>LandmarkViewController</name>
    <message>
        <source>経度:%1 緯度:%2 (%3)</source>
        <translation>Lon:%1 Lat:%2 (%3)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>衛星(%1件)</source>
        <translation>Satellites (%1)</translation>
    </message>
    <message>
        <source>日の出時刻 ： %1 時 %2 分</source>
        <translation>Sunrise: %1 h %2 min</translation>
    </message>
    <message>
        <source>日の入時刻 ： %1 時 %2 分</source>
        <translation>Sunset: %1 h %2 min</translation>
    </message>
    <message>
        <source>赤道と子午線の交点</source>
        <translation>Equator and prime meridian</translation>
    </message>
    <message>
        <source>ランドマーク</source>
        <translation>Landmark</translation>
    </message>
    <message>
        <source>春分点</source>
        <translation>Vernal equinox</translation>
    </message>
    <message>
        <source>南(北)中点</source>
        <translation>Subsolar point</translation>
    </message>
    <message>
        <source>点線領域は視認・電波受信範囲、赤(青)点線は太陽光の日照境界</source>
        <translation>Dotted areas: visibility and radio range; red (blue) dotted line: the day/night boundary</translation>
    </message>
    <message>
        <source>%1 (緯度: %2 経度: %3 高度: %4km 速度: %5km/s)</source>
        <translation>%1 (lat: %2 lon: %3 alt: %4km speed: %5km/s)</translation>
    </message>
    <message>
        <source>ｴﾗｰが発生しました。(ｺｰﾄﾞ %1)</source>
        <translation>An error occurred. (code %1)</translation>
    </message>
    <message>
        <source>軌道要素(TLE)がありません。</source>
        <translation>There are no orbital elements (TLE).</translation>
    </message>
    <message>
        <source>軌道要素(TLE)ﾌｧｲﾙが見つかりません。</source>
        <translation>The orbital elements (TLE) file was not found.</translation>
    </message>
    <message>
        <source>TLEﾃﾞｰﾀ(0)のﾚｺｰﾄﾞ長が不正です。</source>
        <translation>TLE data (0) has a wrong record length.</translation>
    </message>
    <message>
        <source>TLEﾃﾞｰﾀ(1)のﾚｺｰﾄﾞ長が不正です。</source>
        <translation>TLE data (1) has a wrong record length.</translation>
    </message>
    <message>
        <source>TLEﾃﾞｰﾀ(1)の行番号が不正です。</source>
        <translation>TLE data (1) has a wrong line number.</translation>
    </message>
    <message>
        <source>TLEﾃﾞｰﾀ(2)のﾚｺｰﾄﾞ長が不正です。</source>
        <translation>TLE data (2) has a wrong record length.</translation>
    </message>
    <message>
        <source>TLEﾃﾞｰﾀ(2)の行番号が不正です。</source>
        <translation>TLE data (2) has a wrong line number.</translation>
    </message>
    <message>
        <source>検索文字列が不正です。</source>
        <translation>The search text is not valid.</translation>
    </message>
    <message>
        <source>該当衛星は見つかりません。</source>
        <translation>No matching satellite was found.</translation>
    </message>
    <message>
        <source>平均離心率が範囲外</source>
        <translation>mean eccentricity out of range</translation>
    </message>
    <message>
        <source>平均運動が0以下</source>
        <translation>mean motion not above 0</translation>
    </message>
    <message>
        <source>摂動後の離心率が範囲外</source>
        <translation>perturbed eccentricity out of range</translation>
    </message>
    <message>
        <source>半直弦が負</source>
        <translation>negative semi-latus rectum</translation>
    </message>
    <message>
        <source>地球に衝突した</source>
        <translation>hit the Earth</translation>
    </message>
    <message>
        <source>元期が実在の日付でない</source>
        <translation>epoch is not a real date</translation>
    </message>
    <message>
        <source>元期から50年を超える</source>
        <translation>more than 50 years from the epoch</translation>
    </message>
    <message>
        <source>春分点経度 ： %1</source>
        <translation>Equinox lon.: %1</translation>
    </message>
    <message>
        <source>南(北)中点経度 ： %1</source>
        <translation>Subsolar lon.: %1</translation>
    </message>
    <message>
        <source>南(北)中点緯度 ： %1</source>
        <translation>Subsolar lat.: %1</translation>
    </message>
    <message>
        <source>地球に衝突しました。対象衛星(%1)の軌道要素が不正です。</source>
        <translation>Hit the Earth. The elements of satellite (%1) are not valid.</translation>
    </message>
    <message>
        <source>SGP4で計算できません(%1)。衛星「%2」の軌道要素が不正です。</source>
        <translation>SGP4 cannot compute it (%1). The elements of satellite &quot;%2&quot; are not valid.</translation>
    </message>
    <message>
        <source>経度が不正です。</source>
        <translation>The longitude is not valid.</translation>
    </message>
    <message>
        <source>緯度が不正です。</source>
        <translation>The latitude is not valid.</translation>
    </message>
    <message>
        <source>緯度：%1度 経度：%2度</source>
        <translation>Lat: %1° Lon: %2°</translation>
    </message>
    <message>
        <source>高度：%1km 速度：%2km/s</source>
        <translation>Alt: %1km Speed: %2km/s</translation>
    </message>
    <message>
        <source>衛星と地球の中心を結ぶ線は動径</source>
        <translation>The line from a satellite to the Earth&apos;s centre is its radius vector</translation>
    </message>
    <message>
        <source>地表上の●は衛星の射影点、点線領域は視認・電波受信範囲</source>
        <translation>● on the ground: the point below a satellite; dotted areas: visibility and radio range</translation>
    </message>
    <message>
        <source>処理区分が不正です。</source>
        <translation>The processing mode is not valid.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ更新日付が不正です。</source>
        <translation>The file&apos;s update date is not valid.</translation>
    </message>
    <message>
        <source>ﾀﾞｳﾝﾛｰﾄﾞｻｲﾄへのｱｸｾｽができません。<byte value="xd"/>
ﾀﾞｳﾝﾛｰﾄﾞを中止します。</source>
        <translation>The download site cannot be reached.<byte value="xd"/>
The download is cancelled.</translation>
    </message>
    <message>
        <source>更新情報ﾌｧｲﾙ(dim.csv)を保存できません。<byte value="xd"/>
ﾀﾞｳﾝﾛｰﾄﾞを中止します。</source>
        <translation>The update information file (dim.csv) cannot be saved.<byte value="xd"/>
The download is cancelled.</translation>
    </message>
    <message>
        <source>軌道要素の更新日付が検索できません。</source>
        <translation>The update date of the orbital elements cannot be found.</translation>
    </message>
    <message>
        <source>軌道要素の更新日付が不正です。</source>
        <translation>The update date of the orbital elements is not valid.</translation>
    </message>
    <message>
        <source>新しいﾊﾞｰｼﾞｮﾝ(%1)があります。</source>
        <translation>A new version (%1) is available.</translation>
    </message>
    <message>
        <source>頂点数</source>
        <translation>The vertex count</translation>
    </message>
    <message>
        <source>面数</source>
        <translation>The face count</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています。</source>
        <translation>The file ends in the middle of a record.</translation>
    </message>
    <message>
        <source>数値が範囲外です。</source>
        <translation>A number is out of range.</translation>
    </message>
    <message>
        <source>書き込みが許可されていません。</source>
        <translation>Writing there is not permitted.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>保存先のフォルダが見つかりません。</source>
        <translation>The folder to save in cannot be found.</translation>
    </message>
    <message>
        <source>ファイルを作成できません(同じ名前のフォルダがあるなど)。</source>
        <translation>The file cannot be created (a folder of that name may exist).</translation>
    </message>
    <message>
        <source>次のファイルを保存できませんでした。
%1
%2(ｺｰﾄﾞ %3)</source>
        <translation>This file could not be saved:
%1
%2 (code %3)</translation>
    </message>
    <message>
        <source>地球の形状ファイル planets2.csv を読み込めません。(ｺｰﾄﾞ %1)<byte value="xd"/>
地球の図形は描かれません。</source>
        <translation>The globe shape file planets2.csv cannot be read. (code %1)<byte value="xd"/>
The globe is not drawn.</translation>
    </message>
    <message>
        <source>地球の形状ファイル planets2.csv を読み込めません。<byte value="xd"/>
%1<byte value="xd"/>
地球の図形は描かれません。</source>
        <translation>The globe shape file planets2.csv cannot be read.<byte value="xd"/>
%1<byte value="xd"/>
The globe is not drawn.</translation>
    </message>
    <message>
        <source>%1が数値ではありません。</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1が0～700の範囲外です。</source>
        <translation>%1 is outside 0 to 700.</translation>
    </message>
    <message>
        <source>面%1の頂点数が3でも4でもありません。</source>
        <translation>Face %1 has neither 3 nor 4 corners.</translation>
    </message>
    <message>
        <source>面%1の頂点番号が範囲外です。</source>
        <translation>Face %1 names a vertex that does not exist.</translation>
    </message>
</context>
<context>
    <name>OrbitElementRows</name>
    <message>
        <source>元期(日)</source>
        <translation>Epoch (day)</translation>
    </message>
    <message>
        <source>元期(JD日)</source>
        <translation>Epoch (JD)</translation>
    </message>
    <message>
        <source>軌道傾斜角(度)</source>
        <translation>Inclination (°)</translation>
    </message>
    <message>
        <source>昇交点赤経(度)</source>
        <translation>RAAN (°)</translation>
    </message>
    <message>
        <source>近地点離角(度)</source>
        <translation>Arg. of perigee (°)</translation>
    </message>
    <message>
        <source>平均近点離角(度)</source>
        <translation>Mean anomaly (°)</translation>
    </message>
    <message>
        <source>平均運動(回/日)</source>
        <translation>Mean motion (rev/d)</translation>
    </message>
    <message>
        <source>軌道周期(秒/回)</source>
        <translation>Period (s/rev)</translation>
    </message>
    <message>
        <source>離心率</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <source>長半径(km)</source>
        <translation>Semi-major axis (km)</translation>
    </message>
    <message>
        <source>短半径(km)</source>
        <translation>Semi-minor axis (km)</translation>
    </message>
    <message>
        <source>半直弦(km)</source>
        <translation>Semi-latus rect. (km)</translation>
    </message>
    <message>
        <source>近点距離(km)</source>
        <translation>Perigee dist. (km)</translation>
    </message>
    <message>
        <source>遠点距離(km)</source>
        <translation>Apogee dist. (km)</translation>
    </message>
    <message>
        <source>離心近点離角(度)</source>
        <translation>Ecc. anomaly (°)</translation>
    </message>
    <message>
        <source>位置x(km)</source>
        <translation>Position x (km)</translation>
    </message>
    <message>
        <source>位置y(km)</source>
        <translation>Position y (km)</translation>
    </message>
    <message>
        <source>位置z(km)</source>
        <translation>Position z (km)</translation>
    </message>
    <message>
        <source>動径(km)</source>
        <translation>Radius (km)</translation>
    </message>
    <message>
        <source>緯度(度)</source>
        <translation>Latitude (°)</translation>
    </message>
    <message>
        <source>経度(度)</source>
        <translation>Longitude (°)</translation>
    </message>
    <message>
        <source>高度(km)</source>
        <translation>Altitude (km)</translation>
    </message>
    <message>
        <source>速度(km/秒)</source>
        <translation>Speed (km/s)</translation>
    </message>
    <message>
        <source>飛行経路角(度)</source>
        <translation>Flight path angle (°)</translation>
    </message>
</context>
<context>
    <name>PassListWindow</name>
    <message>
        <source>今後の通過</source>
        <translation>Coming passes</translation>
    </message>
    <message>
        <source>衛星</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>出現 (JST)</source>
        <translation>Rise (JST)</translation>
    </message>
    <message>
        <source>方位</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>最大仰角</source>
        <translation>Max. el.</translation>
    </message>
    <message>
        <source>仰角</source>
        <translation>El.</translation>
    </message>
    <message>
        <source>消失</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>可視</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Mag.</translation>
    </message>
    <message>
        <source>見える間で最も明るいときの推定等級 (?: 標準等級が分からない衛星)</source>
        <translation>Estimated magnitude at its brightest while visible (?: satellite without a standard magnitude)</translation>
    </message>
    <message>
        <source>可視: 衛星が日に照らされ、太陽が地平線下6°以下にある時間 (日本時間)</source>
        <translation>Visible: the satellite is sunlit and the Sun is 6° or more below the horizon (Japan time)</translation>
    </message>
    <message>
        <source>見える通過を通知する</source>
        <translation>Notify visible passes</translation>
    </message>
    <message>
        <source>分前</source>
        <translation>min</translation>
    </message>
    <message>
        <source>%1 日間</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>常に地平線上 (%1 仰角 %2°)</source>
        <translation>Always above the horizon (%1 elevation %2°)</translation>
    </message>
    <message>
        <source>%1 以降は軌道を計算できません</source>
        <translation>The orbit cannot be computed after %1</translation>
    </message>
    <message>
        <source>この期間に地平線上に現れません</source>
        <translation>Does not rise in this period</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>&amp;nbsp;&amp;nbsp;&amp;nbsp;</translation>
    </message>
    <message>
        <source>◎ %1〜%2</source>
        <translation>◎ %1–%2</translation>
    </message>
</context>
<context>
    <name>PassNoticeText</name>
    <message>
        <source>%1 がまもなく見えます</source>
        <translation>%1 will soon be visible</translation>
    </message>
    <message>
        <source>%1 %2 から %3 まで 最大仰角 %4°</source>
        <translation>From %1 %2 until %3, max. elevation %4°</translation>
    </message>
    <message>
        <source> 明るさ %1 等</source>
        <translation> magnitude %1</translation>
    </message>
    <message>
        <source>
軌道要素が古い (%1) ため、時刻や方向がずれていることがあります</source>
        <translation>
The elements are old (%1), so times and directions may be off</translation>
    </message>
</context>
<context>
    <name>PassTexts</name>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
    <message>
        <source>北北東</source>
        <translation>NNE</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>東北東</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>東</source>
        <translation>E</translation>
    </message>
    <message>
        <source>東南東</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>南南東</source>
        <translation>SSE</translation>
    </message>
    <message>
        <source>南</source>
        <translation>S</translation>
    </message>
    <message>
        <source>南南西</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>西南西</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>西</source>
        <translation>W</translation>
    </message>
    <message>
        <source>西北西</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>北北西</source>
        <translation>NNW</translation>
    </message>
    <message>
        <source>Landmark 経度:%1 緯度:%2 の %3 から </source>
        <translation>Landmark lon:%1 lat:%2, from %3 for </translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>設定ファイルに読めない値があるため、その項目は初期状態で始めます。<byte value="xd"/>
</source>
        <translation>The settings file has values that cannot be read; those settings start at their defaults.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>前回の対象衛星のうち、次の衛星は読み込んだ衛星の一覧にありません。<byte value="xd"/>
</source>
        <translation>These satellites chosen last time are not in the loaded satellite list:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>設定を初期状態に戻しますか？<byte value="xd"/>
次に起動したときから、初めて起動したときと同じ設定で始まります。</source>
        <translation>Reset the settings?<byte value="xd"/>
From the next start on, the program starts with the same settings as on its first start.</translation>
    </message>
    <message>
        <source>設定を初期状態に戻す</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>次の設定ファイルを削除できませんでした。<byte value="xd"/>
</source>
        <translation>The settings file could not be removed:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>StationController</name>
    <message>
        <source>アンテナ・無線機…</source>
        <translation>Antenna and radio…</translation>
    </message>
    <message>
        <source>対象衛星がありません。</source>
        <translation>No satellite is chosen.</translation>
    </message>
    <message>
        <source>ローテーターか無線機を選んでください。</source>
        <translation>Choose the rotator or the radio.</translation>
    </message>
    <message>
        <source>ローテーターの接続先を ホスト:ポート の形で入力してください。</source>
        <translation>Enter the rotator&apos;s address as host:port.</translation>
    </message>
    <message>
        <source>無線機の接続先を ホスト:ポート の形で入力してください。</source>
        <translation>Enter the radio&apos;s address as host:port.</translation>
    </message>
    <message>
        <source>ダウンリンクの周波数を MHz で入力してください。</source>
        <translation>Enter the downlink frequency in MHz.</translation>
    </message>
    <message>
        <source>アップリンクの周波数を MHz で入力してください。</source>
        <translation>Enter the uplink frequency in MHz.</translation>
    </message>
    <message>
        <source>この衛星の軌道要素では位置を計算できません。</source>
        <translation>No position can be computed from this satellite&apos;s elements.</translation>
    </message>
    <message>
        <source>ローテーター</source>
        <translation>Rotator</translation>
    </message>
    <message>
        <source>無線機</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopped</translation>
    </message>
</context>
<context>
    <name>StationTexts</name>
    <message>
        <source>引数が正しくありません</source>
        <translation>invalid parameter</translation>
    </message>
    <message>
        <source>設定が正しくありません</source>
        <translation>invalid configuration</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>この機能はありません</source>
        <translation>function not implemented</translation>
    </message>
    <message>
        <source>機器が時間内に応答しません</source>
        <translation>the device did not answer in time</translation>
    </message>
    <message>
        <source>入出力エラー</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>Hamlib の内部エラー</source>
        <translation>Hamlib internal error</translation>
    </message>
    <message>
        <source>通信手順のエラー</source>
        <translation>protocol error</translation>
    </message>
    <message>
        <source>機器が命令を拒否しました</source>
        <translation>the device rejected the command</translation>
    </message>
    <message>
        <source>引数が切り詰められました</source>
        <translation>argument truncated</translation>
    </message>
    <message>
        <source>この機器では使えません</source>
        <translation>not available on this device</translation>
    </message>
    <message>
        <source>VFO を選べません</source>
        <translation>VFO cannot be chosen</translation>
    </message>
    <message>
        <source>バスのエラー</source>
        <translation>bus error</translation>
    </message>
    <message>
        <source>バスが使用中です</source>
        <translation>bus busy</translation>
    </message>
    <message>
        <source>ハンドルかポインタが不正です</source>
        <translation>invalid handle or pointer</translation>
    </message>
    <message>
        <source>VFO が正しくありません</source>
        <translation>invalid VFO</translation>
    </message>
    <message>
        <source>範囲外の値です</source>
        <translation>value out of range</translation>
    </message>
    <message>
        <source>廃止された機能です</source>
        <translation>function deprecated</translation>
    </message>
    <message>
        <source>認証の失敗</source>
        <translation>authentication failed</translation>
    </message>
    <message>
        <source>機器の電源が入っていません</source>
        <translation>the device is switched off</translation>
    </message>
    <message>
        <source>不明なエラー</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>接続中…</source>
        <translation>connecting…</translation>
    </message>
    <message>
        <source>接続済み</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>接続できません</source>
        <translation>cannot connect</translation>
    </message>
    <message>
        <source>応答がありません</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>応答を読めません</source>
        <translation>unreadable answer</translation>
    </message>
    <message>
        <source>
  送信 %1 → 応答 %2</source>
        <translation>
  sent %1 → answer %2</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>シミュレーション中は動かしません</source>
        <translation>Not moved during simulation</translation>
    </message>
    <message>
        <source>方位 %1°  仰角 %2°  距離変化率 %3 km/s</source>
        <translation>Az %1°  El %2°  range rate %3 km/s</translation>
    </message>
    <message>
        <source>受信 %1 MHz</source>
        <translation>RX %1 MHz</translation>
    </message>
    <message>
        <source>送信 %1 MHz</source>
        <translation>TX %1 MHz</translation>
    </message>
    <message>
        <source>2日以内に出はありません</source>
        <translation>No rise within 2 days</translation>
    </message>
    <message>
        <source>通過中  </source>
        <translation>Passing  </translation>
    </message>
    <message>
        <source>次の出まで %1:%2:%3</source>
        <translation>Next rise in %1:%2:%3</translation>
    </message>
</context>
<context>
    <name>TonightController</name>
    <message>
        <source>対象衛星は最大5個までです。</source>
        <translation>Up to 5 satellites can be chosen.</translation>
    </message>
</context>
<context>
    <name>TonightListModel</name>
    <message>
        <source>衛星</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>見え始め (JST)</source>
        <translation>Visible from (JST)</translation>
    </message>
    <message>
        <source>見え終わり</source>
        <translation>Visible to</translation>
    </message>
    <message>
        <source>最大仰角</source>
        <translation>Max. elev.</translation>
    </message>
    <message>
        <source>方位</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>明るさ</source>
        <translation>Mag.</translation>
    </message>
</context>
<context>
    <name>TrackingController</name>
    <message>
        <source>対象衛星がありません。</source>
        <translation>No satellite is chosen.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>更新されたTLEﾃﾞｰﾀがあります。<byte value="xd"/>
ﾀﾞｳﾝﾛｰﾄﾞしますか？<byte value="xd"/>
ﾀﾞｳﾝﾛｰﾄﾞする場合は、一旦ﾌﾟﾛｸﾞﾗﾑが終了します。<byte value="xd"/>
ﾀﾞｳﾝﾛｰﾄﾞの完了後、ﾌﾟﾛｸﾞﾗﾑが再起動されます。<byte value="xd"/>
【注】ﾀﾞｳﾝﾛｰﾄﾞする場合は、<byte value="xd"/>
 ｢Microsoft .NET Framework 4 (Client Profile)｣<byte value="xd"/>
の実装が必要です。</source>
        <translation>Updated TLE data is available.<byte value="xd"/>
Download it?<byte value="xd"/>
To download, the program ends for a while<byte value="xd"/>
and starts again when the download is done.<byte value="xd"/>
[Note] Downloading needs<byte value="xd"/>
 &quot;Microsoft .NET Framework 4 (Client Profile)&quot;<byte value="xd"/>
to be installed.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>プログラムのフォルダを準備できません。<byte value="xd"/>
</source>
        <translation>The program&apos;s folder cannot be prepared.<byte value="xd"/>
</translation>
    </message>
</context>
</TS>
